#include "ui/game_context_loader.h"

#include "core/game/game_context.h"
#include "lib/file_error.h"

#include <memory>

namespace tumult {

GameStory ReadGameStory(const std::string& app_folder, const std::string& game, std::int32_t turn) {
  GameStory story;
  std::shared_ptr<const GameContext> context;
  try {
    context = std::make_shared<const GameContext>(ReadGameContext(app_folder, game, turn));
  } catch (const FileError&) {
    // The pages are a view: a game folder or battle log that cannot be read leaves them with the
    // table's picture alone. The run that met the failure has already said so.
    story.history.game = game;
    return story;
  }
  story.history = context->history;
  story.blocs = context->blocs;
  story.news_lines = context->news_lines;
  // The context holds the battle log's answers; the story keeps it for the tooltips.
  story.sources = [context](const std::string& shooter, const std::string& target) {
    return context->Sources(shooter, target);
  };
  return story;
}

}  // namespace tumult
