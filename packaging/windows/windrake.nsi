; The Windows setup program: installs windrake.exe, windrake-table.exe and
; the licence for the current user only (no administrator rights) into
; %LOCALAPPDATA%\Programs\Windrake, with a Start-menu shortcut and an entry
; in Settings' list of installed programs (and the Control Panel's), from
; which its uninstaller removes everything it installed. The user's values
; (HKCU\Software\Orvel\Windrake) are theirs and stay. /S installs and
; uninstalls silently. It speaks the display language where it is one of
; the MUI_LANGUAGE lines below, English otherwise.
;
; Neither ever leaves a broken install. Before changing anything, both make
; sure that every file of the install can go: no program of it running, no
; file held open by another program. If one cannot, they name it and ask
; for it to be closed (Retry, Cancel); silently, and on Cancel, they change
; nothing and end with exit code 2 (1 when the user cancelled). Should a
; file be taken after that check, the setup still leaves a working install
; (the new files wherever they could go, the earlier ones elsewhere) and the
; uninstaller puts back what it had moved; the message says which.
;
; Made by scripts/make-windows-installer, which defines:
;   VERSION       the project's version, as "1.0"
;   VERSION_QUAD  the same with four numbers, as "1.0.0.0"
;   COPYRIGHT     the About box's copyright line
;   STAGE         the folder holding the installed files (windrake.exe,
;                 windrake-table.exe, LICENSE.txt)
;   ICON          the program's icon
;   PICTURES      the folder holding the welcome and finish pages' picture
;                 at 96 and 144 DPI (wizard-96.bmp, wizard-144.bmp)
;   OUTFILE       the setup program to write
; and, to sign the uninstaller it holds, SIGN: scripts/sign-windows.

Unicode true
; A 64-bit setup program for a 64-bit program (and the one Wine runs here).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; Drawn sharp at any display scale; NSIS's pages follow the system's DPI.
ManifestDPIAware true
; The files' own times would make every build a different setup program;
; installed files get the time they were installed.
SetDateSave off

!ifdef SIGN
    !uninstfinalize 'bash "${SIGN}" "%1"' = 0
!endif

!define PRODUCT "Windrake"
!define PUBLISHER "Orvel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Windrake"
; Exit codes besides NSIS's own 0: the user chose Cancel; the setup or
; uninstaller stopped by itself (a file of the install in use in a silent
; run, a file it could not write or remove, an install finished around a
; file it could not replace), with a message when not silent.
!define EXIT_CANCELLED 1
!define EXIT_STOPPED 2

Name "${PRODUCT} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
!define DEFAULT_FOLDER "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDir "${DEFAULT_FOLDER}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Drawn for 96 DPI; WizardPictureForDpi swaps in the 144 DPI one.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}\wizard-96.bmp"
!define MUI_CUSTOMFUNCTION_GUIINIT WizardPictureForDpi
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\windrake.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowFolderPlainly
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for every display language without its own.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Danish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Norwegian"
!insertmacro MUI_LANGUAGE "Finnish"
!insertmacro MUI_LANGUAGE "Dutch"

!include "${__FILEDIR__}/texts.nsh"

; The programs, and every file the setup puts into the folder besides the
; uninstaller, each handed to the macro named by the argument.
!macro PROGRAMS action
    !insertmacro ${action} "windrake.exe"
    !insertmacro ${action} "windrake-table.exe"
!macroend
!macro INSTALLED_FILES action
    !insertmacro PROGRAMS ${action}
    !insertmacro ${action} "LICENSE.txt"
!macroend
; What the setup replaces: the installed files and the uninstaller. (The
; uninstaller leaves itself out: it runs, and goes last, whatever happens.)
!macro SETUP_FILES action
    !insertmacro INSTALLED_FILES ${action}
    !insertmacro ${action} "uninstall.exe"
!macroend

; Ends the setup or uninstaller with an exit code and a message, which a
; silent run does not show.
!macro STOP code message
    MessageBox MB_OK|MB_ICONSTOP "${message}" /SD IDOK
    SetErrorLevel ${code}
    Abort
!macroend

; Waits while a file of the install in the folder on the stack is in use:
; a program of it running (Windows refuses to open a running program for
; writing, though it renames it) or any of its files held open by another
; program without leave to delete it (a viewer showing the licence), which
; Windows neither deletes nor renames. Names the file; Retry looks again;
; Cancel, and silence, end without a change. One copy for the setup and one
; for the uninstaller, each with its files and messages.
!define DELETE_ACCESS 0x10000
!define SHARE_ALL 7
!define OPEN_EXISTING 3
!macro WAIT_WHILE_IN_USE_FUNCTION prefix files running held
    Function ${prefix}WaitWhileInUse
        Exch $0
        Push $1
        Push $2
        ${If} $0 != ""
        check:
            StrCpy $2 ""
            !insertmacro PROGRAMS IF_RUNNING_REMEMBER
            ${If} $2 != ""
                MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${running}" /SD IDCANCEL IDRETRY check
                Goto cancelled
            ${EndIf}
            !insertmacro ${files} IF_HELD_REMEMBER
            ${If} $2 != ""
                MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${held}" /SD IDCANCEL IDRETRY check
                Goto cancelled
            ${EndIf}
        ${EndIf}
        Pop $2
        Pop $1
        Pop $0
        Return
    cancelled:
        ${If} ${Silent}
            SetErrorLevel ${EXIT_STOPPED}
        ${Else}
            SetErrorLevel ${EXIT_CANCELLED}
        ${EndIf}
        Abort
    FunctionEnd
!macroend

; $2 becomes the file's name when it exists in folder $0 and cannot be
; opened for writing.
!macro IF_RUNNING_REMEMBER file
    ${If} $2 == ""
    ${AndIf} ${FileExists} "$0\${file}"
        ClearErrors
        FileOpen $1 "$0\${file}" a
        ${If} ${Errors}
            StrCpy $2 "${file}"
        ${Else}
            FileClose $1
        ${EndIf}
    ${EndIf}
!macroend

; $2 becomes the file's name when it exists in folder $0 and cannot be
; opened for deleting.
!macro IF_HELD_REMEMBER file
    ${If} $2 == ""
    ${AndIf} ${FileExists} "$0\${file}"
        System::Call 'kernel32::CreateFileW(w "$0\${file}", i ${DELETE_ACCESS}, i ${SHARE_ALL}, p 0, i ${OPEN_EXISTING}, i 0, p 0) p .r1'
        ${If} $1 == -1
            StrCpy $2 "${file}"
        ${Else}
            System::Call 'kernel32::CloseHandle(p r1)'
        ${EndIf}
    ${EndIf}
!macroend

!insertmacro WAIT_WHILE_IN_USE_FUNCTION "" SETUP_FILES "$(SetupRunning)" "$(SetupHeld)"
!insertmacro WAIT_WHILE_IN_USE_FUNCTION "un." INSTALLED_FILES "$(UninstallRunning)" "$(UninstallHeld)"

; The picture beside the welcome and finish pages, sharp at the display's
; scale: MUI has put the 96 DPI one where its pages load it from.
Function WizardPictureForDpi
    System::Call 'user32::GetDC(p 0) p .r0'
    ; LOGPIXELSX
    System::Call 'gdi32::GetDeviceCaps(p r0, i 88) i .r1'
    System::Call 'user32::ReleaseDC(p 0, p r0)'
    ${If} $1 >= 120
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PICTURES}\wizard-144.bmp"
    ${EndIf}
FunctionEnd

; The new files go in under these names first, so that a failure to write
; them leaves the installed version untouched.
!define NEW ".new"

!macro WRITE_NEW file
    ClearErrors
    File "/oname=$INSTDIR\${file}${NEW}" "${STAGE}\${file}"
    ${If} ${Errors}
        Call RemoveNewFiles
        !insertmacro STOP ${EXIT_STOPPED} "$(NotWritten)"
    ${EndIf}
!macroend

!macro DELETE_NEW file
    Delete "$INSTDIR\${file}${NEW}"
!macroend

; Each new file takes its place; where another program took the earlier one
; after the check, that one stays (its name in $8) and the install still
; works. $9 names a file that is now missing.
!macro PUT_NEW_IN_PLACE file
    Delete "$INSTDIR\${file}"
    ClearErrors
    Rename "$INSTDIR\${file}${NEW}" "$INSTDIR\${file}"
    ${If} ${Errors}
        Delete "$INSTDIR\${file}${NEW}"
        ${If} ${FileExists} "$INSTDIR\${file}"
            StrCpy $8 "${file}"
        ${Else}
            StrCpy $9 "${file}"
        ${EndIf}
    ${EndIf}
!macroend

Function RemoveNewFiles
    !insertmacro INSTALLED_FILES DELETE_NEW
    ; Only when the setup made it: a folder with anything else in it stays.
    RMDir "$INSTDIR"
FunctionEnd

Function .onInit
    ; The installed version's folder, unless /D= chose one. (InstallDirRegKey
    ; would do the same, but its folder page shows a backslash at the end.)
    ${If} $INSTDIR == "${DEFAULT_FOLDER}"
        ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $0 != ""
            StrCpy $INSTDIR $0
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Windrake"
    ; The progress line would show the setup's own file names.
    SetDetailsPrint none
    ; Every file of the installed version, and of the chosen folder (which
    ; may hold another copy), must be free to go.
    ReadRegStr $3 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${IfNot} ${FileExists} "$3\uninstall.exe"
        StrCpy $3 ""
    ${EndIf}
    Push $3
    Call WaitWhileInUse
    ${If} $INSTDIR != $3
        Push $INSTDIR
        Call WaitWhileInUse
    ${EndIf}

    ; A file that cannot be written sets the error flag instead of asking.
    SetOverwrite try
    SetOutPath "$INSTDIR"
    !insertmacro INSTALLED_FILES WRITE_NEW

    ; The installed version goes by its own uninstaller, run from a copy so
    ; that it can remove itself, and waited for. Should it fail after all,
    ; the new version is installed over what it left.
    StrCpy $7 ""
    ${If} $3 != ""
        InitPluginsDir
        ClearErrors
        CopyFiles /SILENT "$3\uninstall.exe" "$PLUGINSDIR\installed-uninstall.exe"
        ExecWait '"$PLUGINSDIR\installed-uninstall.exe" /S _?=$3' $4
        ${If} ${Errors}
        ${OrIf} $4 != 0
            StrCpy $7 $3
        ${EndIf}
    ${EndIf}

    StrCpy $8 ""
    StrCpy $9 ""
    !insertmacro INSTALLED_FILES PUT_NEW_IN_PLACE
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\windrake.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\windrake.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"

    ${If} $9 != ""
        !insertmacro STOP ${EXIT_STOPPED} "$(NotCompleted)"
    ${ElseIf} $8 != ""
        !insertmacro STOP ${EXIT_STOPPED} "$(PartlyReplaced)"
    ${ElseIf} $7 != ""
    ${AndIf} $7 != $INSTDIR
        !insertmacro STOP ${EXIT_STOPPED} "$(EarlierLeft)"
    ${EndIf}
    SetDetailsPrint both
SectionEnd

; The uninstaller's confirm page shows its folder as the setup's pages do,
; without a backslash at the end.
Function un.ShowFolderPlainly
    StrCpy $0 $INSTDIR
    StrCpy $1 $0 1 -1
    ${If} $1 == "\"
        StrCpy $0 $0 -1
    ${EndIf}
    FindWindow $1 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $1 1000
    SendMessage $1 ${WM_SETTEXT} 0 "STR:$0"
FunctionEnd

; The files are moved aside first, each under its name with this added:
; one that will not move is put back with the others, and nothing is lost.
!define ASIDE ".removing"

!macro MOVE_ASIDE file
    ${If} $5 == ""
    ${AndIf} ${FileExists} "$INSTDIR\${file}"
        ; One left by an earlier uninstall that could not delete it.
        Delete "$INSTDIR\${file}${ASIDE}"
        ClearErrors
        Rename "$INSTDIR\${file}" "$INSTDIR\${file}${ASIDE}"
        ${If} ${Errors}
            StrCpy $5 "${file}"
        ${EndIf}
    ${EndIf}
!macroend

!macro PUT_BACK file
    ${If} ${FileExists} "$INSTDIR\${file}${ASIDE}"
        Rename "$INSTDIR\${file}${ASIDE}" "$INSTDIR\${file}"
    ${EndIf}
!macroend

!macro DELETE_ASIDE file
    ${If} ${FileExists} "$INSTDIR\${file}${ASIDE}"
        ClearErrors
        Delete "$INSTDIR\${file}${ASIDE}"
        ${If} ${Errors}
            StrCpy $6 "${file}"
        ${EndIf}
    ${EndIf}
!macroend

Section "Uninstall"
    SetDetailsPrint none
    Push $INSTDIR
    Call un.WaitWhileInUse
    StrCpy $5 ""
    !insertmacro INSTALLED_FILES MOVE_ASIDE
    ${If} $5 != ""
        !insertmacro INSTALLED_FILES PUT_BACK
        !insertmacro STOP ${EXIT_STOPPED} "$(NothingRemoved)"
    ${EndIf}
    StrCpy $6 ""
    !insertmacro INSTALLED_FILES DELETE_ASIDE
    ; Run in place (_?=), the uninstaller cannot remove itself; whoever ran
    ; it so removes it and the folder.
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} $6 != ""
        !insertmacro STOP ${EXIT_STOPPED} "$(NotRemoved)"
    ${EndIf}
    SetDetailsPrint both
SectionEnd
