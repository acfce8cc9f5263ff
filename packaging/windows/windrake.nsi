; The Windows setup program: installs windrake.exe, windrake-table.exe and
; the licence for the current user only (no administrator rights) into
; %LOCALAPPDATA%\Programs\Windrake, with a Start-menu shortcut and an entry
; in Settings' list of installed programs (and the Control Panel's), from
; which its uninstaller removes everything it installed. The user's values
; (HKCU\Software\Orvel\Windrake) are theirs and stay. /S installs and
; uninstalls silently. English, or Danish where that is the display language.
;
; Neither ever leaves a broken install. While a program of the install runs,
; both ask for it to be closed (Retry, Cancel); silently, and on Cancel, they
; change nothing and end with exit code 2 (1 when the user cancelled). An
; installed version is removed only once the new files are written beside
; it; anything that fails before that leaves it as it was.
;
; Made by scripts/make-windows-installer, which defines:
;   VERSION       the project's version, as "1.0"
;   VERSION_QUAD  the same with four numbers, as "1.0.0.0"
;   COPYRIGHT     the About box's copyright line
;   STAGE         the folder holding the installed files (windrake.exe,
;                 windrake-table.exe, LICENSE.txt)
;   ICON          the program's icon
;   OUTFILE       the setup program to write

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

!define PRODUCT "Windrake"
!define PUBLISHER "Orvel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Windrake"
; Exit codes besides NSIS's own 0: the user chose Cancel; the setup or
; uninstaller stopped by itself (a running program in a silent run, a file
; it could not write or remove), with a message when not silent.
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
!define MUI_FINISHPAGE_RUN "$INSTDIR\windrake.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for every display language without its own.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Danish"

; Our own texts; every other one is NSIS's for the language.
LangString SetupRunning ${LANG_ENGLISH} \
    "Windrake is running. Close it and try again, or cancel to leave the installed Windrake as it is."
LangString SetupRunning ${LANG_DANISH} \
    "Windrake kører. Luk programmet og prøv igen, eller annuller for at lade den installerede Windrake være, som den er."
LangString UninstallRunning ${LANG_ENGLISH} \
    "Windrake is running. Close it and try again to remove it, or cancel to keep it."
LangString UninstallRunning ${LANG_DANISH} \
    "Windrake kører. Luk programmet og prøv igen for at fjerne det, eller annuller for at beholde det."
LangString NotWritten ${LANG_ENGLISH} \
    "Windrake cannot be written to $INSTDIR. Nothing was changed."
LangString NotWritten ${LANG_DANISH} \
    "Windrake kan ikke skrives til $INSTDIR. Intet er ændret."
LangString InstalledNotRemoved ${LANG_ENGLISH} \
    "The installed Windrake in $3 could not be removed. Nothing was changed."
LangString InstalledNotRemoved ${LANG_DANISH} \
    "Den installerede Windrake i $3 kunne ikke fjernes. Intet er ændret."
LangString NotCompleted ${LANG_ENGLISH} \
    "Windrake could not be completed in $INSTDIR. Run the setup again."
LangString NotCompleted ${LANG_DANISH} \
    "Windrake kunne ikke gøres færdig i $INSTDIR. Kør installationen igen."
LangString NotRemoved ${LANG_ENGLISH} \
    "Windrake could not be removed completely from $INSTDIR. It stays in the list of installed programs, to be removed again."
LangString NotRemoved ${LANG_DANISH} \
    "Windrake kunne ikke fjernes helt fra $INSTDIR. Det bliver i listen over installerede programmer, så det kan fjernes igen."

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

; Ends the setup or uninstaller with an exit code and a message, which a
; silent run does not show.
!macro STOP code message
    MessageBox MB_OK|MB_ICONSTOP "${message}" /SD IDOK
    SetErrorLevel ${code}
    Abort
!macroend

; Waits while a program of the install in the folder on the stack runs:
; Windows refuses to open a running program for writing, and that file is
; what the setup and uninstaller replace or remove. (Renaming is no test:
; Windows, and Wine, rename a running program.) Retry looks again;
; Cancel, and silence, end without a change. One copy for the setup and one
; for the uninstaller, with the message for each.
!macro WAIT_WHILE_RUNNING_FUNCTION prefix message
    Function ${prefix}WaitWhileRunning
        Exch $0
        Push $1
        Push $2
        ${If} $0 != ""
        check:
            StrCpy $2 ""
            !insertmacro PROGRAMS IF_RUNNING_REMEMBER
            ${If} $2 != ""
                MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${message}" /SD IDCANCEL IDRETRY check
                ${If} ${Silent}
                    SetErrorLevel ${EXIT_STOPPED}
                ${Else}
                    SetErrorLevel ${EXIT_CANCELLED}
                ${EndIf}
                Abort
            ${EndIf}
        ${EndIf}
        Pop $2
        Pop $1
        Pop $0
    FunctionEnd
!macroend

; $2 becomes the file's name when it exists in folder $0 and cannot be
; opened for writing.
!macro IF_RUNNING_REMEMBER file
    ${If} ${FileExists} "$0\${file}"
        ClearErrors
        FileOpen $1 "$0\${file}" a
        ${If} ${Errors}
            StrCpy $2 "${file}"
        ${Else}
            FileClose $1
        ${EndIf}
    ${EndIf}
!macroend

!insertmacro WAIT_WHILE_RUNNING_FUNCTION "" "$(SetupRunning)"
!insertmacro WAIT_WHILE_RUNNING_FUNCTION "un." "$(UninstallRunning)"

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

!macro PUT_NEW_IN_PLACE file
    Delete "$INSTDIR\${file}"
    ClearErrors
    Rename "$INSTDIR\${file}${NEW}" "$INSTDIR\${file}"
    ${If} ${Errors}
        !insertmacro STOP ${EXIT_STOPPED} "$(NotCompleted)"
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
    ; The installed version, if any, and the chosen folder (which may hold
    ; another copy) must have no program running.
    ReadRegStr $3 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${IfNot} ${FileExists} "$3\uninstall.exe"
        StrCpy $3 ""
    ${EndIf}
    Push $3
    Call WaitWhileRunning
    Push $INSTDIR
    Call WaitWhileRunning

    ; A file that cannot be written sets the error flag instead of asking.
    SetOverwrite try
    SetOutPath "$INSTDIR"
    !insertmacro INSTALLED_FILES WRITE_NEW

    ; The installed version goes by its own uninstaller, run from a copy so
    ; that it can remove itself, and waited for: a refusal changes nothing.
    ${If} $3 != ""
        InitPluginsDir
        ClearErrors
        CopyFiles /SILENT "$3\uninstall.exe" "$PLUGINSDIR\installed-uninstall.exe"
        ExecWait '"$PLUGINSDIR\installed-uninstall.exe" /S _?=$3' $4
        ${If} ${Errors}
        ${OrIf} $4 != 0
            Call RemoveNewFiles
            !insertmacro STOP ${EXIT_STOPPED} "$(InstalledNotRemoved)"
        ${EndIf}
    ${EndIf}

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
SectionEnd

!macro DELETE_OR_STOP file
    ClearErrors
    Delete "$INSTDIR\${file}"
    ${If} ${Errors}
        !insertmacro STOP ${EXIT_STOPPED} "$(NotRemoved)"
    ${EndIf}
!macroend

Section "Uninstall"
    Push $INSTDIR
    Call un.WaitWhileRunning
    ; The files first: while one is left, the shortcut and the entry stay,
    ; so that the uninstaller is found and can be run again.
    !insertmacro INSTALLED_FILES DELETE_OR_STOP
    ; Run in place (_?=), the uninstaller cannot remove itself; whoever ran
    ; it so removes it and the folder.
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
