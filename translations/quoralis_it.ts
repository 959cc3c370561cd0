<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Non è possibile creare il file %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Non è possibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Si è verificato l&apos;errore JPEG n.&#xa0;%1.</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>L&apos;estensione del file d&apos;immagine (.%1) non è riconosciuta.</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Un&apos;immagine si può modificare solo se contiene una bitmap.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>Non è possibile leggere l&apos;immagine %1: è danneggiata o non è un file %2.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>L&apos;immagine misura %1 × %2 pixel ed è troppo grande: Quoralis accetta immagini fino a %3 megapixel e %4 pixel per lato.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>L&apos;immagine %5 misura %1 × %2 pixel ed è troppo grande: Quoralis accetta immagini fino a %3 megapixel e %4 pixel per lato.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>La memoria non è sufficiente.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>Il documento della guida %1 non è stato trovato. È stato cercato in queste cartelle:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>Non è stato possibile aprire il documento della guida %1: non è stato trovato alcun programma per i documenti PDF. Installa un visualizzatore PDF, oppure apri tu stesso il documento.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>Non è possibile leggere l&apos;immagine %1: non è stato possibile caricare la libreria che la legge, %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>Non è possibile aprire %1: è una cartella, non un file d&apos;immagine.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>Il file contiene molti più dati di quanti la sua immagine ne possa usare: è danneggiato, oppure non è un&apos;immagine.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>Quoralis non è riuscito a leggere l&apos;immagine %1: si è verificato un errore interno (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>In Quoralis si è verificato un errore interno (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button, which closes the program; drawn in capitals.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print button, drawn in capitals beside a printer sign.</extracomment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Choose your picture</source>
        <extracomment>The button that opens the file dialog to choose a photo; drawn in capitals.</extracomment>
        <translation>Scegli la foto</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Clicca per creare</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Seleziona l&apos;immagine che vuoi usare</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Scegli il tipo di francobollo</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Scrivi la didascalia e scegline lo stile</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Infine fai clic su «Clicca per creare Quoralis»</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Colore della didascalia</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Con immagine al vivo</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Con bordo bianco</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Apertura</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>%1 trascorsi</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, circa %1 rimanenti</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>SCRIVI LA DIDASCALIA</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>un francobollo al vivo</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>un francobollo con bordo bianco</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>Non esiste una famiglia di caratteri di nome «%1». «fc-list : family» elenca quelle installate.</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>La didascalia non entra: alla dimensione %1 misura %2 × %3 pixel, e in %4 ne entra una di al massimo %5 × %6.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Entra alla dimensione %1 o a una minore.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> È troppo lunga anche alla dimensione più piccola.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>La didascalia non entra in %1,%2: alla dimensione %3 misura %4 × %5 pixel, quindi in %6 il suo angolo superiore sinistro può andare da %7,%8 a %9,%10.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version non accetta altri argomenti</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>si può indicare una sola foto</translation>
    </message>
    <message>
        <source>Usage: %1 [PHOTO]
</source>
        <translation>Uso: %1 [PHOTO]
</translation>
    </message>
    <message>
        <source>       %1 %2 %3
</source>
        <translation>     %1 %2 %3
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
        <translation>Trasforma una fotografia nell&apos;immagine di un francobollo.

  PHOTO          un&apos;immagine da cui partire (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP o TIFF)
  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce

Comandi:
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
«%1 COMANDO --help» spiega di più su un comando. Per esempio:
  %1 make holiday.jpg
  %1 make --jobs 2 -o stamps/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Saluti da Roma&apos; --colour navy rome.heic
  %1 sheet --fill -o sheet.pdf holiday-stamp.jpg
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
        <translation>Creatore di francobolli</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Trasforma una fotografia nell&apos;immagine di un francobollo</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>francobollo</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>posta</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>stampa</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quoralis crea l&apos;immagine di un francobollo da una delle tue fotografie, in tre passaggi: scegli la foto, scegli il tipo di francobollo e scrivi la didascalia.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>La foto viene ritagliata nella forma del francobollo e circondata dalla dentellatura, dentro un bordo bianco o al vivo fino alla dentellatura</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Una didascalia di una riga con qualsiasi carattere installato, nella dimensione e nel colore che vuoi, trascinata al suo posto su un&apos;anteprima in tempo reale</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Il francobollo viene salvato come file JPEG contrassegnato a 300 punti per pollice, così viene stampato alle sue dimensioni reali di 49 per 28&#xa0;millimetri</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Fogli di francobolli stampati alle loro dimensioni reali, su qualsiasi carta, con una stampante o in un file PDF</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Quoralis funziona offline e lascia le tue foto dove sono: legge solo l&apos;immagine che scegli e scrive il francobollo dove gli dici tu.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>La didascalia scritta sull&apos;anteprima del francobollo</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>SALUTI DAL LAGO</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>%n foto su %1 non è riuscita</numerusform>
            <numerusform>%n foto su %1 non sono riuscite</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (vedi quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>nessuna foto indicata</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;opzione %1 non accetta valori</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind è border o bleed, non %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size è un numero intero da %1 a %2, non %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour è #RRGGBB o uno tra %1; non %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at è X,Y in pixel del francobollo, non %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at accetta numeri pari: la didascalia si sposta a passi di due pixel del francobollo, non %1</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs è un numero intero da 1 a 256, non %1</translation>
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
        <translation>Uso: %1 make [OPTION]... PHOTO...
Crea un francobollo da ogni foto senza la finestra, identico byte per byte a
quello che crea il pulsante «Clicca per creare» della finestra con le stesse
scelte.

  --kind border|bleed   un francobollo con bordo bianco (predefinito) o la foto
                        al vivo fino alla dentellatura
  --caption TEXT        la didascalia (predefinito: nessuna)
  --font FAMILY         la sua famiglia di caratteri (predefinito: quella della
                        finestra, Arial)
  --size N              la sua dimensione, da %2 a %3, come il cursore della
                        finestra (predefinito: %4)
  --colour NAME|#RRGGBB il suo colore: un nome dell&apos;elenco dei colori della
                        finestra (black, yellow, teal, white, navy, blue...) o
                        qualsiasi colore come #RRGGBB (predefinito: black)
  --at X,Y              l&apos;angolo superiore sinistro della didascalia in pixel
                        del francobollo, numeri pari (predefinito: dove la
                        mette la finestra all&apos;inizio)
  -o, --output PATH     il file del francobollo per una foto, o una cartella
                        esistente per i francobolli; senza, ogni francobollo
                        viene scritto accanto alla sua foto come NAME-stamp.jpg
      --overwrite       sostituisce i file di francobollo esistenti
                        (altrimenti quella foto non riesce)
  -j, --jobs N          quante foto vengono elaborate insieme (predefinito: una
                        per core)
  -q, --quiet           nessuna riga di avanzamento, solo gli errori
  -h, --help            mostra questo aiuto ed esce

Una didascalia che non entra nel francobollo alla dimensione e nel punto
richiesti viene rifiutata, indicando la dimensione e i punti in cui entra.
Di una foto che non si può elaborare viene indicato il motivo, e le altre
vengono elaborate.
Stato di uscita: 0 se ogni francobollo è stato creato, 1 se una foto non è
riuscita, 2 se gli argomenti non si possono usare.

Esempi:
  %1 make holiday.jpg
      scrive holiday-stamp.jpg accanto alla foto
  %1 make --jobs 2 -o stamps/ photos/*.jpg
      scrive in stamps/ un francobollo per ogni foto della cartella photos/
  %1 make --kind bleed --caption &apos;Saluti da Roma&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      un francobollo al vivo con una didascalia blu navy in basso a sinistra
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blu petrolio</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Acquamarina chiaro</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Verde pallido</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Grigio scuro</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Rosa pallido</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde scuro</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu navy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>Rosso arancio</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Blu notte</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Blu reale</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Colore personalizzato</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 è indicata più di una volta</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>formato carta «%1» sconosciuto: scegli a4, letter, a5 o legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count accetta un numero da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>--count e --fill non si possono usare insieme</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>nessun file di francobollo indicato</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 è inferiore ai %2 file di francobollo indicati</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>indica -o SHEET.pdf oppure --printer NAME, non entrambi</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>indica dove va il foglio: -o SHEET.pdf o --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o richiede il nome del file PDF da scrivere</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer richiede il nome di una stampante</translation>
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
        <translation>Uso: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...
     quoralis sheet [OPTION...] --printer NAME STAMP.jpg...
Dispone i francobolli su fogli di carta da stampare e ritagliare, ognuno alle
sue dimensioni reali (580 x 330 pixel a 300 dpi: 49,1 x 27,9 mm), a 2 mm l&apos;uno
dall&apos;altro, quanti ne entrano nell&apos;area stampabile, con la griglia centrata
sulla carta. Ogni STAMP è un&apos;immagine JPEG di 580 x 330, come i francobolli che
salva Quoralis; vengono disposti nell&apos;ordine indicato, ognuno una volta, a meno
che --count o --fill non ne chiedano di più.

  -o, --output SHEET.pdf  scrive il foglio come PDF (sostituisce l&apos;intero file)
      --printer NAME      invia invece il foglio a una stampante (lpstat -p le
                          elenca)
      --paper PAPER       a4, letter, a5 o legal; in modo predefinito la carta
                          della stampante o, per un PDF, quella delle
                          impostazioni locali (A4 o Letter)
      --count N           dispone N francobolli, prendendo i file a turno
      --fill              riempie pagine intere, prendendo i file a turno
      --no-marks          omette i segni di taglio attorno a ogni francobollo
  -h, --help              mostra questo aiuto ed esce

Una pagina PDF lascia un margine di 10 punti (3,5 mm): su A4 entrano 4 x 9
francobolli.

Esempi:
  quoralis sheet --fill -o sheet.pdf lake.jpg
  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg
  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg

Stato di uscita: 0 se il foglio viene scritto o inviato, 1 se un francobollo
non si può leggere o il foglio non si può scrivere o stampare, 2 per un errore
d&apos;uso.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Scritto %2: %1</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>non esiste una stampante di nome %1</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Francobolli Quoralis</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>la stampante %1 non ha accettato il foglio</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>Inviato alla stampante %2: %1</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (vedi quoralis sheet --help)</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Stamps</source>
        <extracomment>The title of a PDF file of stamps, as a PDF viewer shows it.</extracomment>
        <translation>Francobolli</translation>
    </message>
</context>
<context>
    <name>StampFileReader</name>
    <message>
        <source>%1 is not a stamp: it is %2 × %3 pixels, and a stamp is a JPEG picture of %4 × %5 pixels.</source>
        <translation>%1 non è un francobollo: misura %2 × %3 pixel, e un francobollo è un&apos;immagine JPEG di %4 × %5 pixel.</translation>
    </message>
</context>
<context>
    <name>StampSheet</name>
    <message>
        <source>1 stamp of 49.1 × 27.9 mm</source>
        <translation>1 francobollo di 49,1 × 27,9&#xa0;mm</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 su carta %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>Sulla carta %1 non entra nemmeno un francobollo.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Non è stato possibile stampare il foglio.</translation>
    </message>
    <message numerus="yes">
        <source>%n stamps of 49.1 × 27.9 mm</source>
        <translation>
            <numerusform>%n francobollo di 49,1 × 27,9&#xa0;mm</numerusform>
            <numerusform>%n francobolli di 49,1 × 27,9&#xa0;mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %n pages of %2</source>
        <translation>
            <numerusform>%1 su %n pagina di carta %2</numerusform>
            <numerusform>%1 su %n pagine di carta %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>%1 esiste già; --overwrite lo sostituisce</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>-o deve indicare una cartella esistente quando si indicano più foto; %1 non lo è</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 è una delle foto, e un francobollo non sostituisce mai una foto</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 è già il francobollo di %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>crea francobolli senza la finestra, molti alla volta</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>dispone francobolli su carta per stamparli alle dimensioni reali</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Impostazione pagina…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
</context>
<context>
    <name>quoralis::TColorCombo</name>
    <message>
        <source>Custom....</source>
        <extracomment>The text of the colour list&apos;s last row, which opens the colour dialog.</extracomment>
        <translation>Personalizzato…</translation>
    </message>
</context>
<context>
    <name>quoralis::TForm1</name>
    <message>
        <source>Alt+N</source>
        <extracomment>Alt and a letter of the word on the Next button; Next, Back and Choose need three different letters.</extracomment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <extracomment>Alt and a letter of the word on the Back button.</extracomment>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <extracomment>Alt and a letter of the words on the Choose button.</extracomment>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Stamp preview</source>
        <translation>Anteprima del francobollo</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Colore della didascalia</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Carattere della didascalia</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Tutte (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>File immagine JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Bitmap (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>File immagine HEIF (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>File immagine AVIF (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>File immagine PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>File immagine WebP (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>File immagine TIFF (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Salva il francobollo</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>1 carattere non entra</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>La dimensione %1 non entra</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>Il francobollo è stato salvato come %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Stampa francobolli</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Francobolli</translation>
    </message>
    <message>
        <source>One stamp</source>
        <translation>Un francobollo</translation>
    </message>
    <message>
        <source>A row</source>
        <translation>Una fila</translation>
    </message>
    <message>
        <source>A full sheet</source>
        <translation>Un foglio intero</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Segni di taglio</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>Vuoi uscire da Quoralis? Il francobollo che stai creando non è stato salvato.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>%n carattere non entra</numerusform>
            <numerusform>%n caratteri non entrano</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quoralis::WindowMenu</name>
    <message>
        <source>Minimise</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
