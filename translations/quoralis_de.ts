<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist nicht gültig.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Beim Verarbeiten des JPEG-Bildes ist ein Fehler aufgetreten (Nr. %1).</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Die Dateiendung „.%1“ gehört zu keinem bekannten Bildformat.</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Ein Bild kann nur bearbeitet werden, wenn es eine Bitmap enthält.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>Das Bild %1 kann nicht gelesen werden: Es ist beschädigt oder keine %2-Datei.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Das Bild hat %1 × %2 Pixel und ist damit zu groß: Quoralis nimmt Bilder mit bis zu %3 Megapixeln und %4 Pixeln je Seite an.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Das Bild %5 hat %1 × %2 Pixel und ist damit zu groß: Quoralis nimmt Bilder mit bis zu %3 Megapixeln und %4 Pixeln je Seite an.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Der Arbeitsspeicher reicht nicht aus.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>Das Hilfedokument %1 wurde nicht gefunden. Gesucht wurde in diesen Ordnern:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>Das Hilfedokument %1 konnte nicht geöffnet werden: Es wurde kein Programm für PDF-Dokumente gefunden. Bitte installieren Sie einen PDF-Betrachter oder öffnen Sie das Dokument selbst.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>Das Bild %1 kann nicht gelesen werden: Die Bibliothek, die es liest, %2, konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist ein Ordner, keine Bilddatei.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>Die Datei enthält weit mehr Daten, als ihr Bild nutzen kann: Sie ist beschädigt oder kein Bild.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>Quoralis konnte das Bild %1 nicht lesen: Ein interner Fehler ist aufgetreten (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>In Quoralis ist ein interner Fehler aufgetreten (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button, which closes the program; drawn in capitals.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print button, drawn in capitals beside a printer sign.</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Choose your picture</source>
        <extracomment>The button that opens the file dialog to choose a photo; drawn in capitals.</extracomment>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Gewünschte Bilddatei auswählen</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Art der Briefmarke wählen</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Beschriften und gestalten</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Zum Schluss auf „Erstellen“ klicken</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Beschriftungsfarbe</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Briefmarke mit Anschnitt</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Briefmarke mit weißem Rand</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>%1 vergangen</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, noch etwa %1</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>BESCHRIFTUNG EINGEBEN</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>eine Briefmarke mit Anschnitt</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>eine Briefmarke mit weißem Rand</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>Es gibt keine Schriftfamilie namens „%1“. „fc-list : family“ listet die installierten auf.</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>Die Beschriftung passt nicht: Bei Größe %1 misst sie %2 × %3 Pixel, und %4 fasst höchstens eine von %5 × %6.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Bei Größe %1 oder kleiner passt sie.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> Selbst bei der kleinsten Größe ist sie zu lang.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>Die Beschriftung passt nicht an %1,%2: Bei Größe %3 misst sie %4 × %5 Pixel, daher erlaubt %6 für ihre linke obere Ecke nur %7,%8 bis %9,%10.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version nimmt kein weiteres Argument an</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>es kann nur ein Foto angegeben werden</translation>
    </message>
    <message>
        <source>Usage: %1 [PHOTO]
</source>
        <translation>Aufruf: %1 [PHOTO]
</translation>
    </message>
    <message>
        <source>       %1 %2 %3
</source>
        <translation>        %1 %2 %3
</translation>
    </message>
    <message>
        <source>Turns a photograph into the picture of a postage stamp.

  PHOTO          a picture to start with (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP or TIFF)
  -h, --help     show this help and exit
      --version  show the version and exit

Commands:
</source>
        <translation>Verwandelt ein Foto in das Bild einer Briefmarke.

  PHOTO          ein Bild, das beim Start geöffnet wird (JPEG, BMP, HEIC,
                 HEIF, AVIF, PNG, WebP oder TIFF)
  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden

Befehle:
</translation>
    </message>
    <message>
        <source>
&apos;%1 COMMAND --help&apos; tells more of a command. For example:
  %1 make holiday.jpg
  %1 make --jobs 2 -o stamps/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Greetings from Rome&apos; --colour navy rome.heic
  %1 sheet --fill -o sheet.pdf holiday-stamp.jpg
</source>
        <translation>
„%1 COMMAND --help“ erklärt einen Befehl genauer. Zum Beispiel:
  %1 make urlaub.jpg
  %1 make --jobs 2 -o marken/ fotos/*.jpg
  %1 make --kind bleed --caption &apos;Grüße aus Rom&apos; --colour navy rom.heic
  %1 sheet --fill -o bogen.pdf urlaub-stamp.jpg
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Quoralis</source>
        <extracomment>The program&apos;s name in menus; most languages keep it as it is.</extracomment>
        <translation>Quoralis</translation>
    </message>
    <message>
        <source>Stamp Maker</source>
        <extracomment>What the program is, in menus that show a generic name beside it.</extracomment>
        <translation>Briefmarkengenerator</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Ein Foto in das Bild einer Briefmarke verwandeln</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>briefmarke</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>porto</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>beschriftung</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>drucken</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quoralis macht in drei Schritten aus einem Ihrer Fotos das Bild einer Briefmarke: Foto wählen, Art der Briefmarke wählen und ihre Beschriftung schreiben.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Das Foto wird auf die Form der Briefmarke zugeschnitten und von einer Zähnung eingefasst, innerhalb eines weißen Randes oder mit Anschnitt bis an die Zähnung</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Eine einzeilige Beschriftung in jeder installierten Schrift, Größe und Farbe, in einer Live-Vorschau an ihren Platz gezogen</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Die Briefmarke wird als JPEG-Datei mit der Angabe 300 dpi gespeichert und so in ihrer Originalgröße von 49 × 28 Millimetern gedruckt</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Briefmarkenbögen in Originalgröße, auf jedem Papier, gedruckt auf einem Drucker oder in eine PDF-Datei</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Quoralis arbeitet offline und lässt Ihre Fotos, wo sie sind: Es liest nur das Bild, das Sie wählen, und schreibt die Briefmarke dorthin, wo Sie es angeben.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Beschriftung über der Vorschau der Briefmarke schreiben</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>GRÜSSE VOM SEE</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>%n von %1 Fotos ist fehlgeschlagen</numerusform>
            <numerusform>%n von %1 Fotos sind fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (siehe quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>kein Foto angegeben</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind ist border oder bleed, nicht %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size ist eine ganze Zahl von %1 bis %2, nicht %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour ist #RRGGBB oder einer dieser Namen: %1; nicht %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at ist X,Y in Pixeln der Briefmarke, nicht %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at nimmt gerade Zahlen, nicht %1: Die Beschriftung bewegt sich in Schritten von zwei Pixeln der Briefmarke</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs ist eine ganze Zahl von 1 bis 256, nicht %1</translation>
    </message>
    <message>
        <source>Usage: %1 make [OPTION]... PHOTO...
Makes a stamp of each photo without the window, the same to the byte as the
window&apos;s Make for the same choices.

  --kind border|bleed   a white-bordered stamp (the default), or the photo to the
                        perforations
  --caption TEXT        the caption (the default is none)
  --font FAMILY         its font family (the default is the window&apos;s, Arial)
  --size N              its size, %2 to %3, as the window&apos;s slider (default %4)
  --colour NAME|#RRGGBB its colour: a name of the window&apos;s colour list (black,
                        yellow, teal, white, navy, blue ...) or any colour as
                        #RRGGBB (the default is black)
  --at X,Y              the caption&apos;s top-left corner in the stamp&apos;s pixels, even
                        numbers (the default is where the window starts it)
  -o, --output PATH     the stamp&apos;s file for one photo, or an existing folder
                        for the stamps; without it each stamp is written beside
                        its photo as NAME-stamp.jpg
      --overwrite       replace stamp files that exist (else such a photo fails)
  -j, --jobs N          how many photos are made at once (default: one a core)
  -q, --quiet           no progress line, only errors
  -h, --help            show this help and exit

A caption that does not fit the stamp at the size and place asked is refused,
with the size and places that fit. A photo that cannot be made is named with
the reason, and the others are made.
Exit status: 0 when every stamp was made, 1 when a photo failed, 2 when the
arguments cannot be used.

Examples:
  %1 make holiday.jpg
      writes holiday-stamp.jpg beside the photo
  %1 make --jobs 2 -o stamps/ photos/*.jpg
      writes a stamp of every photo of the folder photos/ into stamps/
  %1 make --kind bleed --caption &apos;Greetings from Rome&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      a stamp with bleed and a navy caption low on the left
</source>
        <translation>Aufruf: %1 make [OPTION]... PHOTO...
Erstellt ohne Fenster aus jedem Foto eine Briefmarke, bei gleicher Auswahl
Byte für Byte dieselbe wie beim Erstellen im Fenster.

  --kind border|bleed   eine Briefmarke mit weißem Rand (Vorgabe) oder das Foto
                        mit Anschnitt bis an die Zähnung
  --caption TEXT        die Beschriftung (Vorgabe: keine)
  --font FAMILY         ihre Schriftfamilie (Vorgabe: die des Fensters, Arial)
  --size N              ihre Größe, %2 bis %3, wie am Größenregler des Fensters
                        (Vorgabe: %4)
  --colour NAME|#RRGGBB ihre Farbe: ein Name aus der Farbliste des Fensters
                        (black, yellow, teal, white, navy, blue …) oder eine
                        beliebige Farbe als #RRGGBB (Vorgabe: black)
  --at X,Y              die linke obere Ecke der Beschriftung in Pixeln der
                        Briefmarke, gerade Zahlen (Vorgabe: wo das Fenster sie
                        anfangs setzt)
  -o, --output PATH     die Datei der Briefmarke bei einem Foto oder ein
                        vorhandener Ordner für die Briefmarken; ohne diese
                        Option wird jede Briefmarke als NAME-stamp.jpg neben
                        ihr Foto geschrieben
      --overwrite       vorhandene Briefmarkendateien ersetzen (sonst schlägt
                        ein solches Foto fehl)
  -j, --jobs N          wie viele Fotos gleichzeitig verarbeitet werden
                        (Vorgabe: eines je Prozessorkern)
  -q, --quiet           keine Fortschrittszeile, nur Fehler
  -h, --help            diese Hilfe anzeigen und beenden

Eine Beschriftung, die bei der verlangten Größe und Stelle nicht auf die
Briefmarke passt, wird abgelehnt, mit den Größen und Stellen, die passen. Ein
Foto, aus dem keine Briefmarke werden kann, wird mit dem Grund genannt, und die
anderen werden erstellt.
Beendigungsstatus: 0, wenn jede Briefmarke erstellt wurde, 1, wenn ein Foto
fehlgeschlagen ist, 2, wenn die Argumente nicht verwendbar sind.

Beispiele:
  %1 make urlaub.jpg
      schreibt urlaub-stamp.jpg neben das Foto
  %1 make --jobs 2 -o marken/ fotos/*.jpg
      schreibt von jedem Foto des Ordners fotos/ eine Briefmarke nach marken/
  %1 make --kind bleed --caption &apos;Grüße aus Rom&apos; --colour navy \
      --size 20 --at 60,240 rom.heic -o rom.jpg
      eine Briefmarke mit Anschnitt und marineblauer Beschriftung unten links
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Helles Aqua</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Blassrosa</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Eigene Farbe</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>unbekanntes Papier „%1“: wählen Sie a4, letter, a5 oder legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count nimmt eine Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>--count und --fill können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>keine Briefmarkendateien angegeben</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 ist weniger als die %2 angegebenen Briefmarkendateien</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>geben Sie entweder -o SHEET.pdf oder --printer NAME an, nicht beides</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>geben Sie an, wohin der Bogen soll: -o SHEET.pdf oder --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o braucht den Namen der zu schreibenden PDF-Datei</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer braucht den Namen eines Druckers</translation>
    </message>
    <message>
        <source>Usage: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...
       quoralis sheet [OPTION...] --printer NAME STAMP.jpg...
Lays stamps out on sheets of paper to print and cut out, each at its true size
(580 x 330 pixels at 300 dpi: 49.1 x 27.9 mm), 2 mm apart, as many as fit
inside the printable area, the grid centred on the paper. Each STAMP is a
580 x 330 JPEG picture, such as the stamps Quoralis saves; they are placed in
the order given, each once unless --count or --fill asks for more.

  -o, --output SHEET.pdf  write the sheet as a PDF file (replaced whole)
      --printer NAME      send the sheet to a printer instead (lpstat -p lists
                          them)
      --paper PAPER       a4, letter, a5 or legal; by default the printer&apos;s
                          paper, or for a PDF the locale&apos;s (A4, or Letter)
      --count N           place N stamps, taking the files in turn
      --fill              fill whole pages, taking the files in turn
      --no-marks          leave out the crop marks around each stamp
  -h, --help              show this help and exit

A PDF page leaves a margin of 10 points (3.5 mm): on A4, 4 x 9 stamps fit.

Examples:
  quoralis sheet --fill -o sheet.pdf lake.jpg
  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg
  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg

Exit status: 0 when the sheet is written or sent, 1 when a stamp cannot be
read or the sheet cannot be written or printed, 2 for a usage error.
</source>
        <translation>Aufruf: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...
        quoralis sheet [OPTION...] --printer NAME STAMP.jpg...
Ordnet Briefmarken zum Drucken und Ausschneiden auf Papierbögen an, jede in
Originalgröße (580 x 330 Pixel bei 300 dpi: 49,1 x 27,9 mm), mit 2 mm Abstand,
so viele in den bedruckbaren Bereich passen, das Raster mittig auf dem Papier.
Jede Datei STAMP.jpg ist ein JPEG-Bild von 580 x 330 Pixeln, wie die
Briefmarken, die Quoralis speichert; sie werden in der angegebenen Reihenfolge
platziert, jede einmal, sofern nicht --count oder --fill mehr verlangt.

  -o, --output SHEET.pdf  den Bogen als PDF-Datei schreiben (ganz ersetzt)
      --printer NAME      den Bogen stattdessen an einen Drucker senden
                          (lpstat -p listet sie auf)
      --paper PAPER       a4, letter, a5 oder legal; sonst das Papier des
                          Druckers oder bei PDF das des Gebietsschemas (A4 oder
                          Letter)
      --count N           N Briefmarken platzieren, die Dateien der Reihe nach
      --fill              ganze Seiten füllen, die Dateien der Reihe nach
      --no-marks          die Schnittmarken um jede Briefmarke weglassen
  -h, --help              diese Hilfe anzeigen und beenden

Eine PDF-Seite lässt einen Rand von 10 Punkt (3,5 mm): Auf A4 passen 4 x 9
Briefmarken.

Beispiele:
  quoralis sheet --fill -o bogen.pdf see.jpg
  quoralis sheet --paper letter --no-marks -o zwei.pdf see.jpg berge.jpg
  quoralis sheet --count 8 --printer Office_Laser see.jpg berge.jpg

Beendigungsstatus: 0, wenn der Bogen geschrieben oder gesendet wurde, 1, wenn
eine Briefmarke nicht gelesen oder der Bogen nicht geschrieben oder gedruckt
werden kann, 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>%1 in %2 geschrieben</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>es gibt keinen Drucker namens %1</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Quoralis-Briefmarken</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>der Drucker %1 hat den Bogen nicht angenommen</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>%1 an den Drucker %2 gesendet</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (siehe quoralis sheet --help)</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Stamps</source>
        <extracomment>The title of a PDF file of stamps, as a PDF viewer shows it.</extracomment>
        <translation>Briefmarken</translation>
    </message>
</context>
<context>
    <name>StampFileReader</name>
    <message>
        <source>%1 is not a stamp: it is %2 × %3 pixels, and a stamp is a JPEG picture of %4 × %5 pixels.</source>
        <translation>%1 ist keine Briefmarke: Das Bild hat %2 × %3 Pixel, eine Briefmarke ist aber ein JPEG-Bild mit %4 × %5 Pixeln.</translation>
    </message>
</context>
<context>
    <name>StampSheet</name>
    <message>
        <source>1 stamp of 49.1 × 27.9 mm</source>
        <translation>1 Briefmarke zu 49,1 × 27,9 mm</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>Auf das Papier %1 passt nicht einmal eine Briefmarke.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Der Bogen konnte nicht gedruckt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n stamps of 49.1 × 27.9 mm</source>
        <translation>
            <numerusform>%n Briefmarke zu 49,1 × 27,9 mm</numerusform>
            <numerusform>%n Briefmarken zu 49,1 × 27,9 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %n pages of %2</source>
        <translation>
            <numerusform>%1 auf %n Seite im Format %2</numerusform>
            <numerusform>%1 auf %n Seiten im Format %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>%1 ist bereits vorhanden; --overwrite ersetzt die Datei</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>-o muss bei mehreren Fotos einen vorhandenen Ordner nennen; %1 ist keiner</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 ist eines der Fotos, und eine Briefmarke ersetzt nie ein Foto</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 ist schon die Briefmarke von %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>Briefmarken ohne Fenster erstellen, viele auf einmal</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>Briefmarken zum Drucken in Originalgröße auf Papier anordnen</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Seite einrichten…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
</context>
<context>
    <name>quoralis::TColorCombo</name>
    <message>
        <source>Custom....</source>
        <extracomment>The text of the colour list&apos;s last row, which opens the colour dialog.</extracomment>
        <translation>Eigene Farbe…</translation>
    </message>
</context>
<context>
    <name>quoralis::TForm1</name>
    <message>
        <source>Alt+N</source>
        <extracomment>Alt and a letter of the word on the Next button; Next, Back and Choose need three different letters.</extracomment>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <extracomment>Alt and a letter of the word on the Back button.</extracomment>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <extracomment>Alt and a letter of the words on the Choose button.</extracomment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Stamp preview</source>
        <translation>Vorschau der Briefmarke</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Farbe der Beschriftung</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Schrift der Beschriftung</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Alle Bilder (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>JPEG-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Bitmap-Bilder (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>HEIF-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>AVIF-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>PNG-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>WebP-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>TIFF-Bilddatei (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Briefmarke speichern</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>1 Zeichen passt nicht</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>Größe %1 passt nicht</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>Die Briefmarke wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Briefmarken drucken</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Briefmarken</translation>
    </message>
    <message>
        <source>One stamp</source>
        <translation>Eine Briefmarke</translation>
    </message>
    <message>
        <source>A row</source>
        <translation>Eine Reihe</translation>
    </message>
    <message>
        <source>A full sheet</source>
        <translation>Ein ganzer Bogen</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>Quoralis beenden? Die Briefmarke, die Sie gerade erstellen, wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>%n Zeichen passt nicht</numerusform>
            <numerusform>%n Zeichen passen nicht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quoralis::WindowMenu</name>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
