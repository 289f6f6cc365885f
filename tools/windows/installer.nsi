; Polyvane's Windows installer, built by tools/build-windows.sh:
;   makensis -DVERSION=1.0 -DSTAGE=<the packed folder> -DFILES=<its file list> -DOUTFILE=<setup.exe> installer.nsi
; STAGE holds what the zip holds; FILES (files.nsh) deletes exactly those
; files and their folders again on uninstall.
;
; Installs for the current user without administrator rights by default, in
; %LOCALAPPDATA%\Programs\Polyvane; for all users in Program Files when the
; user chooses so (an administrator) or gives /AllUsers. /S installs silently.
; A 64-bit installer for 64-bit programs: it sees the 64-bit registry and
; Program Files as they are.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define PRODUCT "Polyvane"
!define PUBLISHER "The Polyvane developers"
!define UNINSTALL_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_PARENT}\Polyvane"
!define MODEL_PROGID "Polyvane.Model"
!define PACKAGE_PROGID "Polyvane.Package"
!define OPEN_COMMAND '"$INSTDIR\polyvane.exe" "%1"'

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
; An earlier install's mode and folder are the defaults, for the uninstaller too.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\polyvane.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\doc\user-guide.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the user guide"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER} (MIT licence)"

; The keys that hold ours but may hold others' too are removed on uninstall
; only when the install made them, and then only when empty: the install
; notes each one it makes in its Apps & Features entry (an earlier install's
; note stays).
!macro NoteKeyIfNew KEY
    ClearErrors
    EnumRegKey $0 SHCTX "${KEY}" 0
    ${If} ${Errors}
        WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "Made ${KEY}" 1
    ${EndIf}
!macroend

!macro RemoveKeyIfMade KEY
    ClearErrors
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "Made ${KEY}"
    ${If} $0 = 1
        DeleteRegKey /ifempty SHCTX "${KEY}"
    ${EndIf}
!macroend

; The types "Open with Polyvane" is registered for, each with its ProgID:
; MACRO is inserted once for each.
!macro ForEachFileType MACRO
    !insertmacro ${MACRO} ".3d" "${MODEL_PROGID}"
    !insertmacro ${MACRO} ".u" "${PACKAGE_PROGID}"
    !insertmacro ${MACRO} ".utx" "${PACKAGE_PROGID}"
!macroend

!macro NoteFileTypeKeys EXT PROGID
    !insertmacro NoteKeyIfNew "Software\Classes\${EXT}"
    !insertmacro NoteKeyIfNew "Software\Classes\${EXT}\OpenWithProgids"
    !insertmacro NoteKeyIfNew "Software\Classes\SystemFileAssociations\${EXT}"
    !insertmacro NoteKeyIfNew "Software\Classes\SystemFileAssociations\${EXT}\shell"
!macroend

; "Open with Polyvane" for files of the type, beside whatever opens them by default.
!macro RegisterFileType EXT PROGID
    WriteRegStr SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
    WriteRegStr SHCTX "Software\Classes\Applications\polyvane.exe\SupportedTypes" "${EXT}" ""
    WriteRegStr SHCTX "Software\Classes\SystemFileAssociations\${EXT}\shell\Polyvane" "" "Open with ${PRODUCT}"
    WriteRegStr SHCTX "Software\Classes\SystemFileAssociations\${EXT}\shell\Polyvane" "Icon" "$INSTDIR\polyvane.exe,0"
    WriteRegStr SHCTX "Software\Classes\SystemFileAssociations\${EXT}\shell\Polyvane\command" "" '${OPEN_COMMAND}'
!macroend

!macro UnregisterFileType EXT PROGID
    DeleteRegValue SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
    DeleteRegKey SHCTX "Software\Classes\SystemFileAssociations\${EXT}\shell\Polyvane"
    !insertmacro RemoveKeyIfMade "Software\Classes\SystemFileAssociations\${EXT}\shell"
    !insertmacro RemoveKeyIfMade "Software\Classes\SystemFileAssociations\${EXT}"
    !insertmacro RemoveKeyIfMade "Software\Classes\${EXT}\OpenWithProgids"
    !insertmacro RemoveKeyIfMade "Software\Classes\${EXT}"
!macroend

!macro WriteProgId PROGID DESCRIPTION
    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "${DESCRIPTION}"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\polyvane.exe,0"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '${OPEN_COMMAND}'
!macroend

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Polyvane"
    ; Before anything is written: which of the shared keys are new.
    !insertmacro NoteKeyIfNew "${UNINSTALL_PARENT}"
    !insertmacro NoteKeyIfNew "Software\Classes\Applications"
    !insertmacro NoteKeyIfNew "Software\Classes\SystemFileAssociations"
    !insertmacro ForEachFileType NoteFileTypeKeys
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\polyvane.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} User Guide.lnk" "$INSTDIR\doc\user-guide.html"

    ; Apps & Features.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\polyvane.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

    ; "Open with Polyvane" for models and package files.
    !insertmacro WriteProgId "${MODEL_PROGID}" "Unreal vertex-mesh model"
    !insertmacro WriteProgId "${PACKAGE_PROGID}" "Unreal package file"
    WriteRegStr SHCTX "Software\Classes\Applications\polyvane.exe" "FriendlyAppName" "${PRODUCT}"
    WriteRegStr SHCTX "Software\Classes\Applications\polyvane.exe\shell\open\command" "" '${OPEN_COMMAND}'
    !insertmacro ForEachFileType RegisterFileType
    ; SHCNE_ASSOCCHANGED: Explorer reads the associations again.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} User Guide.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"

    DeleteRegKey SHCTX "Software\Classes\${MODEL_PROGID}"
    DeleteRegKey SHCTX "Software\Classes\${PACKAGE_PROGID}"
    DeleteRegKey SHCTX "Software\Classes\Applications\polyvane.exe"
    !insertmacro ForEachFileType UnregisterFileType
    !insertmacro RemoveKeyIfMade "Software\Classes\SystemFileAssociations"
    !insertmacro RemoveKeyIfMade "Software\Classes\Applications"
    ReadRegDWORD $1 SHCTX "${UNINSTALL_KEY}" "Made ${UNINSTALL_PARENT}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} $1 = 1
        DeleteRegKey /ifempty SHCTX "${UNINSTALL_PARENT}"
    ${EndIf}
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
