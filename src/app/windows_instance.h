#pragma once

namespace lexigrid {

// While the game runs, a named mutex marks its program folder as in use, so
// that the installer and the uninstaller of that folder can ask the player
// to close the game before they replace or remove its files. The name is
// "Local\Lexigrid " and the folder's long path in lower case, with "/" for
// "\" (a mutex's name may not hold "\"); windows/lexigrid.nsi builds the
// same name. The mark lasts until the process ends.
void MarkProgramFolderInUse();

}  // namespace lexigrid
