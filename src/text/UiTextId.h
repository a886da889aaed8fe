#pragma once

namespace fingrove {

// The ids of the UI texts (data/uitext.tsv) the program asks for, by name. They
// stay plain ints: UiText(TextId::StrumButtonStart). A trailing comment gives the
// text where the name does not make it plain.
namespace TextId {

// The start-up messages and the guitar's orientation.
inline constexpr int SettingUp = 304;      // "SETTING UP FINGROVE..."
inline constexpr int WaitForGuitar = 41;   // "PLEASE WAIT FOR THE GUITAR TO BE LOADED"
inline constexpr int YouAreLookingAt = 18; // "YOU ARE LOOKING AT A "
inline constexpr int RightHanded = 17;     // "RIGHT HANDED "
inline constexpr int LeftHanded = 16;      // "LEFT HANDED "
inline constexpr int GuitarOnYourLap = 19; // "GUITAR AS IT WOULD APPEAR RESTING ON YOUR LAP."
inline constexpr int GuitarInAMirror = 42; // "GUITAR AS IT WOULD APPEAR REFLECTED IN A MIRROR."
inline constexpr int ChangeGuitarPictureHint = 320; // "  To change this, select the menu ..."
inline constexpr int DemosInHelpMenu = 20; // "For STANDARD CHORDS DEMO or ... go to the HELP menu"

// The main window's menus.
inline constexpr int MenuFile = 231;
inline constexpr int MenuNew = 375;
inline constexpr int MenuOpen = 283;
inline constexpr int MenuSave = 300;
inline constexpr int MenuSaveAs = 311;
inline constexpr int MenuExportMidi = 376;
inline constexpr int MenuPrint = 277;
inline constexpr int MenuPrinterSetup = 284;
inline constexpr int MenuExit = 232;
inline constexpr int MenuEdit = 293;
inline constexpr int MenuCopyScreen = 307; // "&Copy screen to Clipboard"
inline constexpr int MenuCopy = 294;
inline constexpr int MenuPaste = 308;
inline constexpr int MenuInsert = 295;
inline constexpr int MenuDeleteAll = 296;
inline constexpr int MenuDelete = 297;
inline constexpr int MenuRestart = 298;
inline constexpr int MenuStore = 299;
inline constexpr int MenuRoot = 233;
inline constexpr int MenuChordName = 234;
inline constexpr int MenuChordBuilder = 241; // the tasks' menu
inline constexpr int MenuStandardChords = 242;
inline constexpr int MenuDesignerChords = 243;
inline constexpr int MenuUnknownChords = 244;
inline constexpr int MenuStoredChords = 245;
inline constexpr int MenuSequencer = 253;
inline constexpr int MenuPlay = 301;
inline constexpr int MenuStrum = 302;
inline constexpr int MenuStopStrum = 305;
inline constexpr int MenuMidiOff = 121; // the sound entry while the sound is on
inline constexpr int MenuMidiOn = 122;  // the sound entry while the sound is off
inline constexpr int MenuSetup = 235;
inline constexpr int MenuMidi = 237;
inline constexpr int MenuStrumSetup = 238;
inline constexpr int MenuTuning = 240;
inline constexpr int MenuDisplay = 334;
inline constexpr int MenuGuitarPicture = 239; // "&Guitar picture..."
inline constexpr int MenuGuitarAndSequence = 437;
inline constexpr int MenuTranspose = 279;
inline constexpr int MenuHelp = 246;
inline constexpr int MenuHelpContents = 247;
inline constexpr int MenuHelpSearch = 248;
inline constexpr int MenuHelpHowTo = 249;
inline constexpr int MenuLessons = 318;
inline constexpr int MenuBackingTrackDemo = 459;
inline constexpr int MenuStandardChordsDemo = 377;
inline constexpr int MenuAbout = 250;
inline constexpr int MenuInternetHelp = 460;

// The main window's tabs, buttons and panels, and their tips.
inline constexpr int StandardChordsTab = 230;
inline constexpr int DesignerChordsTab = 229;
inline constexpr int UnknownChordsTab = 228;
inline constexpr int StoredChordsTab = 227;
inline constexpr int SequencerTab = 254;
inline constexpr int StandardChordsTabTip = 98; // "Find popular standard chords in the chord book"
inline constexpr int DesignerChordsTabTip = 99; // "Design customised chords"
inline constexpr int UnknownChordsTabTip = 100; // "Find a chord root and name from a fretboard ..."
inline constexpr int StoredChordsTabTip = 101;  // "Play or delete stored chords"
inline constexpr int SequencerTabTip = 266;     // "Play and edit a sequence of stored chords"
inline constexpr int StrumButtonStart = 124;    // "Strum"
inline constexpr int StrumButtonStop = 123;     // "Stop Strum"
inline constexpr int StoreButton = 127;
inline constexpr int RestartButton = 224; // "< Restart"
inline constexpr int DeleteAllButton = 225;
inline constexpr int DeleteButton = 226;
inline constexpr int StrumChordTip = 102;
inline constexpr int StoreChordTip = 97;
inline constexpr int PreviousStageTip = 87; // "Go back to previous stage"
inline constexpr int ShowStandardChordTip = 143;
inline constexpr int SoundOffTip = 140;  // "Click to switch MIDI off"
inline constexpr int SoundOnTip = 331;   // "Click to switch MIDI on"
inline constexpr int PlayStringTip = 92; // "Click to play or silence string "
inline constexpr int PlectrumHint = 436; // "Get plectrum with other mouse button."
inline constexpr int TutorialBoxTip = 95;
inline constexpr int MidiSetupButtonTip = 133;    // "Adjust the MIDI musical effects"
inline constexpr int GuitarPictureButtonTip = 88; // "Select Left or Right-handed guitars"
inline constexpr int TunerButtonTip = 89;         // "Tune the strings of your guitar"
inline constexpr int StrumSetupButtonTip = 90;    // "Select a strumming style"
inline constexpr int SequencerButtonTip = 236;    // "Display Guitar and Sequencer"
inline constexpr int DisplaySequencerTip = 439;   // "Display Sequencer"
inline constexpr int ChordSelectorTip = 139;      // "Click to open the chord selector. ..."
inline constexpr int FretPositions = 272;         // "(Fret positions)": the chord pictures
inline constexpr int OtherChordShapes = 303;      // a printed page's heading
inline constexpr int PrintSetupTitle = 278;

// The tutorial box's sentences in the chord tasks.
inline constexpr int TuningInSetupMenuHint = 22;  // "To adjust your REAL guitar or ... 'Tuning...'"
inline constexpr int TakeGuitarAndStrumHint = 23; // "Take your REAL guitar and click 'Strum' ..."
inline constexpr int ShowFormsOf = 24;            // "Show the different forms of "
inline constexpr int ByClickingChordPictures = 25; // " by clicking the chord pictures ..."
inline constexpr int MuteUnplayedStringsHint = 27;
inline constexpr int DesignByColourHint = 28;    // "To design the chord, click ... each colour ..."
inline constexpr int CancelNoteHint = 29;        // "To cancel a note, click it with the other ..."
inline constexpr int ClickUnknownChordHint = 30; // "Click the notes of your unknown chord ..."
inline constexpr int OtherWaysToPlayHint = 32; // "To select other ways of playing this chord, ..."
inline constexpr int StrumOrDeleteStoredHint = 35; // "Click the chords at the bottom ..."
inline constexpr int ChordDeletedHint = 36;
inline constexpr int ContinueOrRestartHint = 49; // "Continue modifying the chord or click ..."
inline constexpr int CanStoreChordHint = 216;    // "This chord can be stored at the bottom ..."

// The chord tasks' messages.
inline constexpr int FingerSpanQuestion = 45; // "... SPREAD MORE THAN 4 FRETS ... STORE IT?"
inline constexpr int FingerSpanTitle = 46;
inline constexpr int YouMayStoreUpTo = 47;
inline constexpr int DeleteAnotherFirst = 306; // " chords.  If you want to store this chord, ..."
inline constexpr int TooManyChordsTitle = 48;
inline constexpr int UnlistedChordQuestion = 51;
inline constexpr int UnlistedChordTitle = 52;
inline constexpr int IncompleteChordQuestion = 54;
inline constexpr int IncompleteChordTitle = 55;
inline constexpr int NoNotesMessage = 340; // "YOU HAVE NOT INCLUDED ANY NOTES IN THIS CHORD. ..."
inline constexpr int NoNotesTitle = 341;
inline constexpr int StandardChordsNeedStandardTuning = 56;
inline constexpr int RetuneToStandardQuestion = 57;
inline constexpr int StoredWithSpecialTunings = 59;
inline constexpr int DeleteToUseStandardChords = 60;
inline constexpr int NoStoredChords = 61; // "YOU HAVE NOT STORED ANY CHORDS YET."
inline constexpr int NoStoredChordsTitle = 62;
inline constexpr int NoChordsForSequencer = 281;
inline constexpr int NoChordsForSequencerTitle = 282;

// The chords found, root buttons and note names.
inline constexpr int ChordNotFound = 31;         // "A chord has not been found yet."
inline constexpr int ChordFound = 114;           // "YOU HAVE FOUND THE CHORD"
inline constexpr int ChordFoundPlural = 115;     // "S"
inline constexpr int ListedInYellowBox = 116;    // " LISTED IN THE YELLOW BOX. ..."
inline constexpr int OnString = 53;              // " on string "
inline constexpr int ChangeRootTip = 496;        // "Click to change the root of the chord to "
inline constexpr int ClickOtherButtonHint = 497; // "To select it, click the other mouse button."
inline constexpr int NoteCouldBe = 498;          // "This note could be "
inline constexpr int SentenceEnd = 499;          // ".  "
inline constexpr int ScaleListTip = 332;
inline constexpr int FirstNoteOfScaleTip = 438;
// The name of note `note` (1 = A, 2 = Bb or A# ... 12 = Ab or G#) in a spelling: the
// sharp/flat state the chord keeps for a black key, its first or its second.
enum NoteSpelling { FirstSpelling = 0, SecondSpelling = 2 };
constexpr int NoteName(int note, int spelling = FirstSpelling)
{
    return 491 + 10 * note + spelling;
}

// Naming an unknown chord.
inline constexpr int UnknownChordsTitle = 130;
inline constexpr int RootCaption = 268;
inline constexpr int ChordNameCaption = 269;
inline constexpr int SelectRootAndChordName = 270;
inline constexpr int NameTheUnknownChord = 271;

// The stored chords and the sequencer.
inline constexpr int ShowStoredChordTip = 96;
inline constexpr int DeleteStoredChordTip = 93;
inline constexpr int DeleteAllStoredTip = 113;
inline constexpr int StrumStoredChordTip = 257;
inline constexpr int SaveChordsTip = 258;
inline constexpr int DragToSequencerTip = 263;
inline constexpr int SequenceTableTip = 255; // "Table to lay out chord sequence"
inline constexpr int StrumSequenceTip = 259;
inline constexpr int AllocateStrumTip = 435;
inline constexpr int InsertButton = 274;
inline constexpr int PasteButton = 309;
inline constexpr int CopyButton = 310;
inline constexpr int InsertTip = 313;
inline constexpr int PasteTip = 312;
inline constexpr int CopyTip = 315;
inline constexpr int DeleteSequenceTip = 314;
inline constexpr int NewSequenceName = 316;      // "Untitled sequence"
inline constexpr int InsertOrDeleteHint = 50;    // "To insert or delete chords, select them ..."
inline constexpr int DragStoredChordHint = 256;  // "To place a chord in the sequence, drag up ..."
inline constexpr int RetrieveSequenceHint = 288; // "To retrieve this sequence in future, ..."
inline constexpr int StrumAppliedHint = 289;
inline constexpr int InsertSpacesHint = 290; // "To insert spaces for chords, click or drag ..."
inline constexpr int SetUpStrumsHint = 291;  // "To set up new strums, select the menu ..."
inline constexpr int SaveSequenceHint = 292; // "To save the stored chords and sequence ..."
inline constexpr int PasteAtCellHint = 349;  // "Click the cell where you want to paste the chords"

// Saving and retrieving sequences.
inline constexpr int RetrieveChordsTitle = 275;
inline constexpr int SaveChordsTitle = 276;
inline constexpr int SaveChordsQuestion = 346; // "DO YOU WANT TO SAVE THE CURRENT CHORDS?"
inline constexpr int SaveChordsWarningTitle = 347;
inline constexpr int SequenceTitlePrompt = 372; // "TYPE YOUR SEQUENCE NAME"
inline constexpr int SequenceNotesPrompt = 373;
inline constexpr int UntitledSequence = 374; // "UNTITLED SEQUENCE": a title left empty

// The tuner: its panel, captions, tutorial sentences and messages.
inline constexpr int TuningFrame = 219; // "Tuning on computer guitar"
inline constexpr int TuningListTip = 134;
inline constexpr int CapoFrame = 220; // "Capo on computer guitar"
inline constexpr int CapoArrowsTip = 136;
inline constexpr int CapoPositionTip = 138; // "Current capo position"
inline constexpr int PickTimer = 286;
inline constexpr int PickTimerTip = 287; // "Adjust the repeat rate of the note"
inline constexpr int FinishTuningTip = 91;
inline constexpr int TuneRealGuitarHint = 37;     // "Take your REAL guitar and tune it to ..."
inline constexpr int CustomiseTuningHint = 38;    // "To customize the tuning, click the green ..."
inline constexpr int TuneWithoutCapoHint = 39;    // "It is preferable to tune your REAL guitar ..."
inline constexpr int HearComputerGuitarHint = 40; // "To hear the COMPUTER guitar notes, click ..."
inline constexpr int YouHaveTunedString = 111;
inline constexpr int TunedTo = 112; // " to "
inline constexpr int NoCapo = 117;
inline constexpr int CapoFret = 118;         // "Fret "
inline constexpr int CapoOnFret = 119;       // "Capo on fret "
inline constexpr int TuningSuffix = 120;     // " tuning -"
inline constexpr int OpenStringTuning = 273; // "This is an open string tuning. "
inline constexpr int TuningAdviceTitle = 58;
inline constexpr int UsingStandardChords = 63; // "YOU ARE USING 'STANDARD CHORDS' WHICH NEED ..."
inline constexpr int TuneToNonStandardQuestion = 64;
inline constexpr int StoredWithAnotherTuning = 65;
inline constexpr int NoCapoSet = 66;
inline constexpr int CapoSetOnFret = 67;    // "THE CAPO SET ON FRET "
inline constexpr int StoredChordsWith = 68; // "YOU HAVE STORED CHORDS WITH "
inline constexpr int DeleteToMoveCapo = 69; // ". TO CREATE CHORDS WITH A NEW CAPO POSITION, ..."

// The guitar: the neck's hints and the guitar picture window.
inline constexpr int FretTheStringHint = 107; // "Clicking there, frets the string down"
inline constexpr int LeaveStringOpenHint = 108;
inline constexpr int MuteStringTip = 110;  // "Clicking there mutes the string"
inline constexpr int MutedStringTip = 700; // "This string is not played in the chord."
inline constexpr int SizeGuitar = 210;
inline constexpr int GuitarSizeTip = 82;
inline constexpr int GuitarFrame = 206;     // "Select guitar"
inline constexpr int GuitarPictureTip = 83; // "Change the guitar to be displayed"
inline constexpr int SelectButton = 209;    // "Select..."
inline constexpr int SelectGuitarTip = 86;
inline constexpr int SelectGuitarTitle = 280; // the guitar file dialogue's title
inline constexpr int ActivateSelectionsTip = 85;
inline constexpr int HandednessFrame = 211; // "Right handed guitar"
inline constexpr int HandednessTip = 84;    // "Select a Left or Right-handed guitar"
inline constexpr int RightHandedGuitar = 131;
inline constexpr int LeftHandedGuitar = 132;
inline constexpr int Right = 251;
inline constexpr int Left = 252;
inline constexpr int OrientationTip = 81;
inline constexpr int LapView = 440;
inline constexpr int MirrorView = 441;

// Windows' common buttons and tips.
inline constexpr int Ok = 200;
inline constexpr int Cancel = 201;
inline constexpr int CancelSelectionsTip = 79;
inline constexpr int CloseWindowTip = 80;

// The strum set-up panel.
inline constexpr int SelectStrum = 33;
inline constexpr int PractiseStrum = 34;
inline constexpr int PractiseStrumHalfTempo = 361;
inline constexpr int CustomiseStrum = 362;
inline constexpr int CreateStrumFiles = 433; // "Create and retrieve strum files"
inline constexpr int StrumAttackFrame = 214; // "Set strum attack"
inline constexpr int StrumAttackTip = 103;
inline constexpr int StrumTempoFrame = 213; // "Set strum tempo"
inline constexpr int StrumTempoTip = 104;
inline constexpr int ChooseStrumFrame = 215;
inline constexpr int PresetStrumTip = 105;
inline constexpr int CancelPracticeButton = 317;
inline constexpr int SaveCustomButton = 322;
inline constexpr int CancelCustomButton = 323;
inline constexpr int CancelStrumFormTip = 329;
inline constexpr int FinishStrumSelectionsTip = 363;
inline constexpr int StrumInUseMessage = 344; // "YOU ARE USING THIS STRUM IN A SEQUENCE. ..."
inline constexpr int StrumInUseTitle = 345;
inline constexpr int PractiseOptionsHint = 368; // "To select strum practice and edit options, ..."
inline constexpr int SelectStrumHint = 366; // "To select a strum, click an item in the green box."
inline constexpr int MoreStrumsHint = 367;  // "Click the + symbols to get more strums."
inline constexpr int AlterAttackHint = 371;
inline constexpr int TakeGuitarAndPractiseHint = 369; // "Take your real guitar and click strum ..."
inline constexpr int SlowDownTempoHint = 370;
inline constexpr int SetAttackBeforeSavingHint = 360;
inline constexpr int DragPicksHint = 355;   // "Drag the red dots and grey intervals to change ..."
inline constexpr int StrumToHearHint = 356; // "Click 'Strum' to hear the pick style."
inline constexpr int DelaysFollowAttackHint = 357;
inline constexpr int IntervalsKeepHint = 358; // "Intervals remain unchanged with Attack changes."
inline constexpr int BarLengthHint = 359;     // "A 4/4 bar is an interval of 768 delay units."

// Custom strum files.
inline constexpr int CustomFiles = 427;
inline constexpr int SelectCustomFileTip = 419;
inline constexpr int SelectCustomStrumTip = 420; // "Select custom strum in new file"
inline constexpr int AddButton = 428;
inline constexpr int AddStrumToNewFileTip = 431;
inline constexpr int DeleteStrumInNewFileTip = 430;
inline constexpr int AddCustomsButton = 434;
inline constexpr int AddCustomsTip = 432;
inline constexpr int NewCustomFile = 429;
inline constexpr int SaveInCustomFileButton = 417;
inline constexpr int SaveStrumsInNewFileTip = 415;
inline constexpr int FinishCustomFilingTip = 416;
inline constexpr int CancelCustomFilingTip = 137;
inline constexpr int AddToCustomFileHint = 422;      // "To add strums to a new custom file, ..."
inline constexpr int DeleteFromCustomFileHint = 423; // "To delete a strum from a new ..."
inline constexpr int SaveCustomFileHint = 424;       // "To save the strums in a file, ..."
inline constexpr int SampleCustomFilesHint = 425;    // "To sample strums from existing files, ..."
inline constexpr int SequenceStrumsHint = 426;       // "Strums from .FGS sequences appear ..."

// The strum editor and its new-strum panel.
inline constexpr int StrumNamePrompt = 43; // "Type your strum name"
inline constexpr int EditStrumQuestion = 342;
inline constexpr int EditStrumsTitle = 343;
inline constexpr int EditingStrum = 326;    // "Editing strum "
inline constexpr int EditingNewStrum = 327; // "Editing new strum based on "
inline constexpr int Practising = 328;      // "Practising "
inline constexpr int PickDelay = 324;       // "Delay "
inline constexpr int IntervalLabel = 325;   // "Interval "
inline constexpr int DelayCaption = 354;    // "Delay"
inline constexpr int IntervalDragTip = 333; // "Change the fixed interval by dragging ..."
inline constexpr int PickDragHint = 335;    // "Change this note's delay by dragging ..."
inline constexpr int PickVolumeTip = 339;   // "Set volume of selected note, 0 to 127"
inline constexpr int NewStrum = 350;
inline constexpr int AddInterval = 351;
inline constexpr int AddPick = 352;
inline constexpr int NewStrumTip = 338; // "Cancel editing this strum and create a new strum"
inline constexpr int AddIntervalTip = 348;
inline constexpr int AddPickTip = 336;
inline constexpr int DeleteSelectedTip = 337;
inline constexpr int AddIntervalHint = 364;
inline constexpr int AddPickHint = 365;
inline constexpr int NoteGuides = 208; // " note guides"

// The MIDI set-up window and the accompaniment.
inline constexpr int SelectMidiDevice = 203;
inline constexpr int JazzSetup = 455;     // "Jazz accompaniment setup"
inline constexpr int SoundOutputTip = 70; // "Send sounds to the sound card or an external ..."
inline constexpr int MidiDevicesTip = 72;
inline constexpr int MidiChannelNote = 74;      // "'Fingrove' uses MIDI channel 13."
inline constexpr int SoundCardNeededHint = 73;  // "A sound card is needed for INTERNAL SOUND. ..."
inline constexpr int NoSoundHint = 75;          // "If you get NO SOUND here, go to ..."
inline constexpr int ExternalKeyboardHint = 77; // "EXTERNAL keyboards ... may produce ..."
inline constexpr int HoldForAccompanimentHint = 78; // "To play the random accompaniment, hold ..."
inline constexpr int SelectInstrument = 205;        // "Select sound card instrument"
inline constexpr int MoreInstrumentsTip = 76;
inline constexpr int Volume = 204;
inline constexpr int VolumeTip = 71; // "Click slider to control the volume"
inline constexpr int Jazz = 445;
inline constexpr int JazzOptionTip = 448;
inline constexpr int Guitar = 446;
inline constexpr int GuitarOptionTip = 449;
inline constexpr int PlayJazzInSequence = 447;
inline constexpr int JazzInSequenceTip = 450;
inline constexpr int GuitarSound = 353;
inline constexpr int JazzSound = 461;
inline constexpr int BalanceHint = 453; // "Set relative guitar and accompaniment volumes. ..."
inline constexpr int Arpeggio = 443;
inline constexpr int AllScaleNotes = 444;
inline constexpr int ArpeggioHint = 452; // "Arpeggios (notes from each chord) always harmonise ..."
inline constexpr int Probability = 442;
inline constexpr int ProbabilityHint = 451;  // "Sets relative chance of each pattern ..."
inline constexpr int PickPatternsHint = 202; // "Click to set pick patterns. ..."
inline constexpr int TimeSlotsHint = 454;    // "Click down for waltz, 6/4 etc. ..."
inline constexpr int MaxNotes = 456;         // "Max notes - "
inline constexpr int Octave = 414;
inline constexpr int OctaveHint = 413;
inline constexpr int JazzInstrumentHint = 457; // "Set bass guitar or accompaniment instrument ..."

// The MIDI file export window.
inline constexpr int AdvancedTiming = 389;
inline constexpr int InstrumentAndChannel = 390;
inline constexpr int TargetOutput = 391;
inline constexpr int SaveMidiFileTip = 402;
inline constexpr int CancelMidiFileTip = 401;
inline constexpr int PlayMidiFileTip = 399;
inline constexpr int Writing = 421; // "Writing - "
inline constexpr int TicksPerQuarter = 382;
inline constexpr int TicksPerFrame = 394;
inline constexpr int TimingListsTip = 406;
inline constexpr int TimingFormatHint = 405; // "Time ticks per quarter note is the most common ..."
inline constexpr int TicksAndClockHint = 412; // "This will change the tempo by altering ..."
inline constexpr int Tempo = 383;
inline constexpr int MicrosecondsPerQuarter = 378;
inline constexpr int TempoHint = 409; // "The basic tempo was set in the Strum setup. ..."
inline constexpr int FineTempoTip = 410;
inline constexpr int DefaultTiming = 392;
inline constexpr int DefaultTempoTip = 411;  // "Set to Fingrove original tempo by clicking."
inline constexpr int TargetSixteenths = 384; // "Target - 1/16 notes"
inline constexpr int TargetSeconds = 395;    // "Target - seconds"
inline constexpr int Instrument = 385;
inline constexpr int InstrumentTip = 403;
inline constexpr int ChannelNumber = 386;
inline constexpr int ChannelTip = 404;
inline constexpr int ExternalSoundsNote = 379; // "External sequncers may give different ..."
inline constexpr int ChannelChoiceNote = 380;  // "Preferably use channels 13 to 16 for ..."
inline constexpr int TimeSignatures = 381;
inline constexpr int TimeSignatureTip = 407;
inline constexpr int TimeSignatureHint = 396; // "The time signature does not alter the sound ..."
inline constexpr int NumeratorTip = 408;
inline constexpr int PanTip = 397;
inline constexpr int All = 387;
inline constexpr int Selection = 388;
inline constexpr int SelectionTip = 398;
inline constexpr int SustainLastBar = 393;
inline constexpr int SustainTip = 400;

// Every id above, for the check that the text table holds them all (the note
// names apart).
inline constexpr int AllIds[] = {
    // Start-up
    SettingUp, WaitForGuitar, YouAreLookingAt, RightHanded, LeftHanded, GuitarOnYourLap,
    GuitarInAMirror, ChangeGuitarPictureHint, DemosInHelpMenu,
    // Menus
    MenuFile, MenuNew, MenuOpen, MenuSave, MenuSaveAs, MenuExportMidi, MenuPrint, MenuPrinterSetup,
    MenuExit, MenuEdit, MenuCopyScreen, MenuCopy, MenuPaste, MenuInsert, MenuDeleteAll, MenuDelete,
    MenuRestart, MenuStore, MenuRoot, MenuChordName, MenuChordBuilder, MenuStandardChords,
    MenuDesignerChords, MenuUnknownChords, MenuStoredChords, MenuSequencer, MenuPlay, MenuStrum,
    MenuStopStrum, MenuMidiOff, MenuMidiOn, MenuSetup, MenuMidi, MenuStrumSetup, MenuTuning,
    MenuDisplay, MenuGuitarPicture, MenuGuitarAndSequence, MenuTranspose, MenuHelp,
    MenuHelpContents, MenuHelpSearch, MenuHelpHowTo, MenuLessons, MenuBackingTrackDemo,
    MenuStandardChordsDemo, MenuAbout, MenuInternetHelp,
    // Main window
    StandardChordsTab, DesignerChordsTab, UnknownChordsTab, StoredChordsTab, SequencerTab,
    StandardChordsTabTip, DesignerChordsTabTip, UnknownChordsTabTip, StoredChordsTabTip,
    SequencerTabTip, StrumButtonStart, StrumButtonStop, StoreButton, RestartButton, DeleteAllButton,
    DeleteButton, StrumChordTip, StoreChordTip, PreviousStageTip, ShowStandardChordTip, SoundOffTip,
    SoundOnTip, PlayStringTip, PlectrumHint, TutorialBoxTip, MidiSetupButtonTip,
    GuitarPictureButtonTip, TunerButtonTip, StrumSetupButtonTip, SequencerButtonTip,
    DisplaySequencerTip, ChordSelectorTip, FretPositions, OtherChordShapes, PrintSetupTitle,
    // Chord tasks' tutorial
    TuningInSetupMenuHint, TakeGuitarAndStrumHint, ShowFormsOf, ByClickingChordPictures,
    MuteUnplayedStringsHint, DesignByColourHint, CancelNoteHint, ClickUnknownChordHint,
    OtherWaysToPlayHint, StrumOrDeleteStoredHint, ChordDeletedHint, ContinueOrRestartHint,
    CanStoreChordHint,
    // Chord tasks' messages
    FingerSpanQuestion, FingerSpanTitle, YouMayStoreUpTo, DeleteAnotherFirst, TooManyChordsTitle,
    UnlistedChordQuestion, UnlistedChordTitle, IncompleteChordQuestion, IncompleteChordTitle,
    NoNotesMessage, NoNotesTitle, StandardChordsNeedStandardTuning, RetuneToStandardQuestion,
    StoredWithSpecialTunings, DeleteToUseStandardChords, NoStoredChords, NoStoredChordsTitle,
    NoChordsForSequencer, NoChordsForSequencerTitle,
    // Chords found and note names
    ChordNotFound, ChordFound, ChordFoundPlural, ListedInYellowBox, OnString, ChangeRootTip,
    ClickOtherButtonHint, NoteCouldBe, SentenceEnd, ScaleListTip, FirstNoteOfScaleTip,
    // Naming a chord
    UnknownChordsTitle, RootCaption, ChordNameCaption, SelectRootAndChordName, NameTheUnknownChord,
    // Stored chords and sequencer
    ShowStoredChordTip, DeleteStoredChordTip, DeleteAllStoredTip, StrumStoredChordTip,
    SaveChordsTip, DragToSequencerTip, SequenceTableTip, StrumSequenceTip, AllocateStrumTip,
    InsertButton, PasteButton, CopyButton, InsertTip, PasteTip, CopyTip, DeleteSequenceTip,
    NewSequenceName, InsertOrDeleteHint, DragStoredChordHint, RetrieveSequenceHint,
    StrumAppliedHint, InsertSpacesHint, SetUpStrumsHint, SaveSequenceHint, PasteAtCellHint,
    // Saving
    RetrieveChordsTitle, SaveChordsTitle, SaveChordsQuestion, SaveChordsWarningTitle,
    SequenceTitlePrompt, SequenceNotesPrompt, UntitledSequence,
    // Tuner
    TuningFrame, TuningListTip, CapoFrame, CapoArrowsTip, CapoPositionTip, PickTimer, PickTimerTip,
    FinishTuningTip, TuneRealGuitarHint, CustomiseTuningHint, TuneWithoutCapoHint,
    HearComputerGuitarHint, YouHaveTunedString, TunedTo, NoCapo, CapoFret, CapoOnFret, TuningSuffix,
    OpenStringTuning, TuningAdviceTitle, UsingStandardChords, TuneToNonStandardQuestion,
    StoredWithAnotherTuning, NoCapoSet, CapoSetOnFret, StoredChordsWith, DeleteToMoveCapo,
    // Guitar
    FretTheStringHint, LeaveStringOpenHint, MuteStringTip, MutedStringTip, SizeGuitar,
    GuitarSizeTip, GuitarFrame, GuitarPictureTip, SelectButton, SelectGuitarTip, SelectGuitarTitle,
    ActivateSelectionsTip, HandednessFrame, HandednessTip, RightHandedGuitar, LeftHandedGuitar,
    Right, Left, OrientationTip, LapView, MirrorView,
    // Common buttons
    Ok, Cancel, CancelSelectionsTip, CloseWindowTip,
    // Strum set-up
    SelectStrum, PractiseStrum, PractiseStrumHalfTempo, CustomiseStrum, CreateStrumFiles,
    StrumAttackFrame, StrumAttackTip, StrumTempoFrame, StrumTempoTip, ChooseStrumFrame,
    PresetStrumTip, CancelPracticeButton, SaveCustomButton, CancelCustomButton, CancelStrumFormTip,
    FinishStrumSelectionsTip, StrumInUseMessage, StrumInUseTitle, PractiseOptionsHint,
    SelectStrumHint, MoreStrumsHint, AlterAttackHint, TakeGuitarAndPractiseHint, SlowDownTempoHint,
    SetAttackBeforeSavingHint, DragPicksHint, StrumToHearHint, DelaysFollowAttackHint,
    IntervalsKeepHint, BarLengthHint,
    // Custom strum files
    CustomFiles, SelectCustomFileTip, SelectCustomStrumTip, AddButton, AddStrumToNewFileTip,
    DeleteStrumInNewFileTip, AddCustomsButton, AddCustomsTip, NewCustomFile, SaveInCustomFileButton,
    SaveStrumsInNewFileTip, FinishCustomFilingTip, CancelCustomFilingTip, AddToCustomFileHint,
    DeleteFromCustomFileHint, SaveCustomFileHint, SampleCustomFilesHint, SequenceStrumsHint,
    // Strum editor
    StrumNamePrompt, EditStrumQuestion, EditStrumsTitle, EditingStrum, EditingNewStrum, Practising,
    PickDelay, IntervalLabel, DelayCaption, IntervalDragTip, PickDragHint, PickVolumeTip, NewStrum,
    AddInterval, AddPick, NewStrumTip, AddIntervalTip, AddPickTip, DeleteSelectedTip,
    AddIntervalHint, AddPickHint, NoteGuides,
    // MIDI set-up
    SelectMidiDevice, JazzSetup, SoundOutputTip, MidiDevicesTip, MidiChannelNote,
    SoundCardNeededHint, NoSoundHint, ExternalKeyboardHint, HoldForAccompanimentHint,
    SelectInstrument, MoreInstrumentsTip, Volume, VolumeTip, Jazz, JazzOptionTip, Guitar,
    GuitarOptionTip, PlayJazzInSequence, JazzInSequenceTip, GuitarSound, JazzSound, BalanceHint,
    Arpeggio, AllScaleNotes, ArpeggioHint, Probability, ProbabilityHint, PickPatternsHint,
    TimeSlotsHint, MaxNotes, Octave, OctaveHint, JazzInstrumentHint,
    // MIDI file export
    AdvancedTiming, InstrumentAndChannel, TargetOutput, SaveMidiFileTip, CancelMidiFileTip,
    PlayMidiFileTip, Writing, TicksPerQuarter, TicksPerFrame, TimingListsTip, TimingFormatHint,
    TicksAndClockHint, Tempo, MicrosecondsPerQuarter, TempoHint, FineTempoTip, DefaultTiming,
    DefaultTempoTip, TargetSixteenths, TargetSeconds, Instrument, InstrumentTip, ChannelNumber,
    ChannelTip, ExternalSoundsNote, ChannelChoiceNote, TimeSignatures, TimeSignatureTip,
    TimeSignatureHint, NumeratorTip, PanTip, All, Selection, SelectionTip, SustainLastBar,
    SustainTip};

} // namespace TextId

} // namespace fingrove
