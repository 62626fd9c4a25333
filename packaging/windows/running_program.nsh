; Corvuline must not run while its files are replaced or removed: Windows keeps a running
; corvuline.exe locked, and an upgrade or uninstall would stop half way with some files changed.
; The installer and the uninstaller therefore look for the program first, by the class of its
; application window (platform/win32/win32_display.cpp), before they change anything. While it
; runs they ask the user to close it; Cancel, and the silent mode's answer (/S), stop with exit
; code 2 and everything as it was.

!define CORVULINE_WINDOW_CLASS "CorvulineApplication"

!macro CORVULINE_WAIT_UNTIL_CLOSED PREFIX MESSAGE
Function ${PREFIX}CorvulineWaitUntilClosed
  Push $0
  corvuline_look:
    FindWindow $0 "${CORVULINE_WINDOW_CLASS}"
    StrCmp $0 0 corvuline_closed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MESSAGE}" /SD IDCANCEL IDRETRY corvuline_look
    SetErrorLevel 2
    Quit
  corvuline_closed:
  Pop $0
FunctionEnd
!macroend

!insertmacro CORVULINE_WAIT_UNTIL_CLOSED "" \
  "Corvuline is running. Setup cannot go on while it runs.$\n$\nClose Corvuline, then choose Retry. Cancel stops Setup and changes nothing."
!insertmacro CORVULINE_WAIT_UNTIL_CLOSED "un." \
  "Corvuline is running. It cannot be uninstalled while it runs.$\n$\nClose Corvuline, then choose Retry. Cancel stops and leaves it installed."
