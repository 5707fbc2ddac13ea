; Lexigrid's installer: for the current user, without administrator rights,
; with a Start-menu entry and an uninstaller that Apps & features lists.
; makensis -DVERSION=1.0.0 -DVERSION_QUAD=1.0.0.0 -DARCH=x64 -DSTAGE=<folder>
;          -DLISTS=<folder of the lists of nsis_file_lists.cmake> -DICON=<ico>
;          -DPICTURES=<folder of welcome.bmp and header.bmp>
;          -DUNINSTALLER=<uninstall.exe> and then -DOUTFILE=<setup.exe>
; The first run, without OUTFILE, writes only the uninstaller, which thus
; carries a version resource of its own; the second puts it in the installer.
; The installer is a program of the same kind as the game.
!if ${ARCH} == "x64"
  Target amd64-unicode
!else
  Target x86-unicode
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
; A file that cannot be written is retried or the install given up, never
; skipped.
AllowSkipFiles off

!define NAME "Lexigrid"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexigrid"

Name "${NAME} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\Lexigrid"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Lexigrid authors"
VIAddVersionKey "LegalCopyright" "Copyright ${U+00A9} 2026 the Lexigrid authors. MIT licence."
!ifdef OUTFILE
  OutFile "${OUTFILE}"
  VIAddVersionKey "FileDescription" "${NAME} ${VERSION} setup"
!else
  OutFile "${UNINSTALLER}.unused.exe"
  VIAddVersionKey "FileDescription" "${NAME} uninstaller"
  !uninstfinalize 'cp "%1" "${UNINSTALLER}"' = 0
!endif

!include "LogicLib.nsh"
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}\welcome.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${PICTURES}\welcome.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${PICTURES}\header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${PICTURES}\header.bmp"
!ifdef OUTFILE
  !insertmacro MUI_PAGE_WELCOME
  !insertmacro MUI_PAGE_LICENSE "${STAGE}\licences\Lexigrid-MIT.txt"
  !define MUI_PAGE_CUSTOMFUNCTION_LEAVE LeaveFolderPage
  !insertmacro MUI_PAGE_DIRECTORY
  !insertmacro MUI_PAGE_INSTFILES
  !define MUI_FINISHPAGE_RUN "$INSTDIR\lexigrid.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "Run ${NAME}"
  !insertmacro MUI_PAGE_FINISH
!else
  !define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.LeaveConfirmPage
  !insertmacro MUI_UNPAGE_CONFIRM
  !insertmacro MUI_UNPAGE_INSTFILES
  !insertmacro MUI_UNPAGE_FINISH
!endif
!insertmacro MUI_LANGUAGE "English"

; Sets $0 to 1 when the file can be neither opened for writing nor created.
!macro FileInUse path
  ${If} ${FileExists} "${path}"
    ClearErrors
    FileOpen $2 "${path}" a
    ${If} ${Errors}
      StrCpy $0 1
    ${Else}
      FileClose $2
    ${EndIf}
  ${EndIf}
!macroend

; The same functions for the installer and, prefixed "un.", the uninstaller.
!macro GameFunctions un
; $0: 1 when a Lexigrid runs from $INSTDIR (its mark, see
; src/app/windows_instance.h) or one of the files to write is in use, else 0.
Function ${un}GameInUse
  Push $1
  Push $2
  Push $3
  StrCpy $0 0
  StrCpy $1 $INSTDIR
  System::Call 'kernel32::GetLongPathNameW(w r1, w .r2, i ${NSIS_MAX_STRLEN}) i .r3'
  ${If} $3 <> 0
  ${AndIf} $3 < ${NSIS_MAX_STRLEN}
    StrCpy $1 $2
  ${EndIf}
  System::Call 'user32::CharLowerW(w r1r1)'
  StrCpy $2 "Local\${NAME} "
  StrCpy $3 0
  ${Do}
    StrCpy $0 $1 1 $3
    ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    ${IfThen} $0 == "\" ${|} StrCpy $0 "/" ${|}
    StrCpy $2 "$2$0"
    IntOp $3 $3 + 1
  ${Loop}
  StrCpy $0 0
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w r2) p .r3'  ; SYNCHRONIZE
  ${If} $3 P<> 0
    System::Call 'kernel32::CloseHandle(p r3)'
    StrCpy $0 1
  ${EndIf}
  !include "${LISTS}\in_use.nsh"
  Pop $3
  Pop $2
  Pop $1
FunctionEnd

; Asks the player to close the game until its files are free. $0: 1 when
; they are, 0 when the player cancels, as silent mode does at once.
Function ${un}WaitForGame
  ${Do}
    Call ${un}GameInUse
    ${If} $0 = 0
      StrCpy $0 1
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${NAME} is running from this folder, or one of its files is in use:$\r$\n$INSTDIR$\r$\n$\r$\nClose ${NAME}, then choose Retry. Cancel leaves ${NAME} as it is." \
      /SD IDCANCEL IDRETRY retry
    StrCpy $0 0
    Return
  retry:
  ${Loop}
FunctionEnd
!macroend

; A silent run that cannot go on ends with this exit code, having changed
; nothing.
!define IN_USE_EXIT 2

!ifdef OUTFILE
!insertmacro GameFunctions ""

Function LeaveFolderPage
  Call WaitForGame
  ${IfThen} $0 = 0 ${|} Abort ${|}  ; stays on the page
FunctionEnd

Section "Lexigrid"
  SetShellVarContext current
  ; Again: the game may have been started since the folder was chosen.
  Call WaitForGame
  ${If} $0 = 0
    SetErrorLevel ${IN_USE_EXIT}
    Abort "${NAME} is running from $INSTDIR: nothing was installed."
  ${EndIf}
  !include "${LISTS}\install.nsh"
  SetOutPath "$INSTDIR"  ; the entry's working folder
  File "/oname=uninstall.exe" "${UNINSTALLER}"
  CreateShortCut "$SMPROGRAMS\Lexigrid.lnk" "$INSTDIR\lexigrid.exe" "" "$INSTDIR\lexigrid.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Lexigrid authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lexigrid.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://lexigrid.github.io/"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!else
!insertmacro GameFunctions "un."

Section  ; makensis wants one, and builds the uninstaller only for a script that writes it
  WriteUninstaller "$TEMP\unused-uninstall.exe"
SectionEnd

Function un.LeaveConfirmPage
  Call un.WaitForGame
  ${IfThen} $0 = 0 ${|} Abort ${|}
FunctionEnd

; Removes what the installer put there and nothing else: a folder that
; holds files of the player's own stays. Until every file of the game is
; gone, the entry and the Start-menu link stay, so that it can be tried
; again.
Section "Uninstall"
  SetShellVarContext current
  Call un.WaitForGame
  ${If} $0 = 0
    SetErrorLevel ${IN_USE_EXIT}
    Abort "${NAME} is running from $INSTDIR: nothing was removed."
  ${EndIf}
  ClearErrors
  !include "${LISTS}\uninstall.nsh"
  ${If} ${Errors}
    SetErrorLevel ${IN_USE_EXIT}
    MessageBox MB_OK|MB_ICONSTOP \
      "Some of ${NAME}'s files could not be removed from $INSTDIR.$\r$\n$\r$\nClose ${NAME} and uninstall it again." \
      /SD IDOK
    Abort "${NAME} is not fully removed."
  ${EndIf}
  !include "${LISTS}\folders.nsh"
  Delete "$SMPROGRAMS\Lexigrid.lnk"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
!endif
