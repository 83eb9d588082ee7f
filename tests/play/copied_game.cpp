/*
 * Installs the built game into a temporary folder and lets a test overwrite its content files
 * there, leaving the build's own untouched.
 */
#include "play/copied_game.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace Testing {

CopiedGame::CopiedGame() {
    // The build's own install, so that the copy holds what a player's does.
    const std::string install = fmt::format("'{}' --install '{}' --prefix '{}' > /dev/null", GONFLO_CMAKE,
                                            Engine::Files::ExecutableFolder(), folder.Path());
    // The folder is a member, built before this body runs, so it is still removed when this throw
    // leaves the constructor.
    if (std::system(install.c_str()) != 0) throw std::runtime_error("Could not install the game: " + install);
}

void CopiedGame::Write(const std::string& path, std::string_view text) const {
    const std::string file = folder.Path() + "/share/gonflo/content/" + path;
    if (const std::error_code error = Engine::Files::Replace(file, text)) throw std::system_error(error, file);
}

std::string CopiedGame::Driver() const {
    return folder.Path() + "/bin/gonflo-drive";
}

}  // namespace Testing
