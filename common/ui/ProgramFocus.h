#pragma once

// Makes the program give the focus to an edit as Tab gives it: when a window opens, or a command or
// the Enter chain puts the focus in an edit (a plain setFocus()), the edit's whole text is selected,
// so that the first key replaces it; the edit goes on showing the text from its first character.
// Qt itself selects only for Tab, Shift+Tab and a shortcut.
// - A focus given back keeps the caret and the selection as they were: the window's activation
//   returns the focus to the control that had it when the window lost it (a dialog or a message
//   closed, the window activated again, restored from minimised), or to the control the user
//   clicked or typed into before the window was active.
// - A click keeps the caret where it falls (the edit's own rules select a zero a card wrote), and a
//   menu or a list that popped up over the window gives the focus back as it found it.
// - A window that the program shows is opening, whatever it had before it was hidden: its first
//   focus selects.
// It acts on every line edit and editable combo box of the application, whoever made it. Installed
// once, on the application object, before the first window is shown; calling it again does nothing.
void SelectTextOnProgramFocus();
