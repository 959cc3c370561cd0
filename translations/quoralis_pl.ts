<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapowy jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Wystąpił błąd JPEG nr %1.</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Rozszerzenie pliku obrazu (.%1) jest nieznane.</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Obraz można zmienić tylko wtedy, gdy zawiera mapę bitową.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>Nie można odczytać obrazu %1: jest uszkodzony lub nie jest plikiem %2.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Obraz ma %1 × %2 pikseli i jest za duży: Quoralis przyjmuje obrazy do %3 megapikseli i do %4 pikseli na bok.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Obraz %5 ma %1 × %2 pikseli i jest za duży: Quoralis przyjmuje obrazy do %3 megapikseli i do %4 pikseli na bok.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Zabrakło pamięci.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>Nie można znaleźć dokumentu pomocy %1. Szukano go w tych folderach:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>Nie można otworzyć dokumentu pomocy %1: nie znaleziono programu do dokumentów PDF. Zainstaluj przeglądarkę PDF lub otwórz dokument samodzielnie.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>Nie można odczytać obrazu %1: nie udało się wczytać biblioteki %2, która go odczytuje.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>Nie można otworzyć %1: jest to folder, a nie plik obrazu.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>Plik zawiera znacznie więcej danych, niż może wykorzystać jego obraz: jest uszkodzony lub nie jest obrazem.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>Quoralis nie mógł odczytać obrazu %1: wystąpił błąd wewnętrzny (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>W programie Quoralis wystąpił błąd wewnętrzny (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button, which closes the program; drawn in capitals.</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print button, drawn in capitals beside a printer sign.</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Choose your picture</source>
        <extracomment>The button that opens the file dialog to choose a photo; drawn in capitals.</extracomment>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Kliknij i utwórz</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Wybierz plik obrazu, którego chcesz użyć</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Wybierz rodzaj znaczka</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Wpisz i sformatuj napis</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Na koniec kliknij „Kliknij i utwórz Quoralis”</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Kolor napisu</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Znaczek ze spadem</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Znaczek z białą ramką</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>upłynęło %1</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, pozostało ok. %1</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>WPISZ SWÓJ NAPIS</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>znaczek ze spadem</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>znaczek z białą ramką</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>Nie ma rodziny czcionek o nazwie „%1”. Zainstalowane wyświetla polecenie &apos;fc-list : family&apos;.</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>Napis się nie mieści: w rozmiarze %1 ma %2 × %3 pikseli, a %4 mieści napis o wymiarach najwyżej %5 × %6.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Zmieści się w rozmiarze %1 lub mniejszym.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> Jest za długi nawet w najmniejszym rozmiarze.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>Napis nie mieści się w punkcie %1,%2: w rozmiarze %3 ma %4 × %5 pikseli, więc %6 pozwala umieścić jego lewy górny róg od %7,%8 do %9,%10.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version nie przyjmuje innych argumentów</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>można podać tylko jedno zdjęcie</translation>
    </message>
    <message>
        <source>Usage: %1 [PHOTO]
</source>
        <translation>Użycie: %1 [PHOTO]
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
        <translation>Zamienia fotografię w obraz znaczka pocztowego.

  PHOTO          zdjęcie, od którego zacząć (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP lub TIFF)
  -h, --help     wyświetla tę pomoc i kończy działanie
      --version  wyświetla wersję i kończy działanie

Polecenia:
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
&apos;%1 COMMAND --help&apos; opisuje dokładniej dane polecenie. Na przykład:
  %1 make holiday.jpg
  %1 make --jobs 2 -o stamps/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Pozdrowienia z Rzymu&apos; --colour navy \
      rome.heic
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
        <translation>Kreator znaczków</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Zamień zdjęcie w obraz znaczka pocztowego</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>znaczek</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>pocztowy</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>zdjęcie</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>napis</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>druk</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quoralis tworzy w trzech krokach obraz znaczka pocztowego z wybranego zdjęcia: wybierz zdjęcie, wybierz rodzaj znaczka i wpisz jego napis.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Zdjęcie zostaje przycięte do kształtu znaczka i otoczone ząbkowanym brzegiem, wewnątrz białej ramki albo ze spadem aż do ząbkowania</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Jednowierszowy napis w dowolnej zainstalowanej czcionce, rozmiarze i kolorze, przeciągany na miejsce nad podglądem na żywo</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Znaczek jest zapisywany jako plik JPEG z rozdzielczością 300 punktów na cal, więc drukuje się w rzeczywistym rozmiarze 49 na 28 milimetrów</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Arkusze znaczków drukowane w rzeczywistym rozmiarze, na dowolnym papierze, na drukarce lub do pliku PDF</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Quoralis działa bez połączenia z internetem i zostawia zdjęcia tam, gdzie są: odczytuje tylko wybrany obraz i zapisuje znaczek tam, gdzie wskażesz.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Wpisywanie napisu nad podglądem znaczka</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>POZDROWIENIA ZNAD JEZIORA</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>Nie powiodło się %n z %1 zdjęć</numerusform>
            <numerusform>Nie powiodły się %n z %1 zdjęć</numerusform>
            <numerusform>Nie powiodło się %n z %1 zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (zob. quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>nie podano zdjęcia</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>opcja %1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind przyjmuje wartość border lub bleed, a nie %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size przyjmuje liczbę całkowitą od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour przyjmuje #RRGGBB lub jedną z nazw: %1; a nie %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at przyjmuje X,Y w pikselach znaczka, a nie %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at przyjmuje liczby parzyste (napis przesuwa się co dwa piksele znaczka), a nie %1</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs przyjmuje liczbę całkowitą od 1 do 256, a nie %1</translation>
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
        <translation>Użycie: %1 make [OPTION]... PHOTO...
Tworzy znaczek z każdego zdjęcia bez okna, co do bajtu taki sam, jaki okno
utworzyłoby przy tych samych wyborach.

  --kind border|bleed   znaczek z białą ramką (domyślnie) lub zdjęcie sięgające
                        ząbkowania (ze spadem)
  --caption TEXT        napis (domyślnie brak)
  --font FAMILY         rodzina czcionki napisu (domyślnie ta z okna, Arial)
  --size N              rozmiar napisu, od %2 do %3, jak na suwaku okna
                        (domyślnie %4)
  --colour NAME|#RRGGBB kolor napisu: angielska nazwa z listy kolorów okna
                        (black, yellow, teal, white, navy, blue ...) lub
                        dowolny kolor jako #RRGGBB (domyślnie black)
  --at X,Y              lewy górny róg napisu w pikselach znaczka, liczby
                        parzyste (domyślnie tam, gdzie umieszcza go okno)
  -o, --output PATH     plik znaczka dla jednego zdjęcia lub istniejący folder
                        na znaczki; bez tej opcji każdy znaczek jest zapisywany
                        obok swojego zdjęcia jako NAME-stamp.jpg
      --overwrite       zastępuje istniejące pliki znaczków (bez tej opcji
                        takie zdjęcie się nie powiedzie)
  -j, --jobs N          liczba zdjęć przetwarzanych naraz (domyślnie: jedno
                        na rdzeń)
  -q, --quiet           bez wiersza postępu, tylko błędy
  -h, --help            wyświetla tę pomoc i kończy działanie

Napis, który nie mieści się na znaczku w żądanym rozmiarze i miejscu, zostaje
odrzucony, a program podaje rozmiar i miejsca, w których się zmieści. Zdjęcie,
z którego nie da się utworzyć znaczka, jest wymieniane wraz z przyczyną,
a pozostałe są przetwarzane.
Kod wyjścia: 0 – utworzono wszystkie znaczki, 1 – któreś zdjęcie się nie
powiodło, 2 – nie można użyć podanych argumentów.

Przykłady:
  %1 make holiday.jpg
      zapisuje holiday-stamp.jpg obok zdjęcia
  %1 make --jobs 2 -o stamps/ photos/*.jpg
      zapisuje do stamps/ znaczek każdego zdjęcia z folderu photos/
  %1 make --kind bleed --caption &apos;Pozdrowienia z Rzymu&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      znaczek ze spadem i granatowy napis nisko po lewej
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Brzoskwiniowy</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Jasnoakwamarynowy</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Bladozielony</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Ciemnoszary</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Bladoróżowy</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>Pomarańczowoczerwony</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjanowy</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Śliwkowy</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Ciemnogranatowy</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Szafirowy</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Kolor własny</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>nieznany format papieru „%1”: wybierz a4, letter, a5 lub legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count przyjmuje liczbę od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>nie można użyć razem --count i --fill</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>nie podano plików znaczków</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 to mniej niż liczba podanych plików znaczków (%2)</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>podaj -o SHEET.pdf albo --printer NAME, nie obie opcje naraz</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>podaj, dokąd ma trafić arkusz: -o SHEET.pdf lub --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o wymaga nazwy pliku PDF do zapisania</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer wymaga nazwy drukarki</translation>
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
        <translation>Użycie: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...
        quoralis sheet [OPTION...] --printer NAME STAMP.jpg...
Rozmieszcza znaczki na arkuszach papieru do wydrukowania i wycięcia, każdy
w rzeczywistym rozmiarze (580 x 330 pikseli przy 300 dpi: 49,1 x 27,9 mm),
w odstępach 2 mm, tyle, ile zmieści się w obszarze drukowania, z siatką
wyśrodkowaną na papierze. Każdy STAMP to obraz JPEG 580 x 330, taki jak
znaczki zapisywane przez Quoralis; są umieszczane w podanej kolejności, każdy
jeden raz, chyba że --count lub --fill zażąda więcej.

  -o, --output SHEET.pdf  zapisuje arkusz jako plik PDF (zastępowany w całości)
      --printer NAME      wysyła arkusz do drukarki (listę drukarek wyświetla
                          lpstat -p)
      --paper PAPER       a4, letter, a5 lub legal; domyślnie papier drukarki,
                          a dla PDF papier z ustawień regionalnych (A4 lub
                          Letter)
      --count N           umieszcza N znaczków, biorąc pliki po kolei
      --fill              wypełnia całe strony, biorąc pliki po kolei
      --no-marks          pomija znaczniki cięcia wokół każdego znaczka
  -h, --help              wyświetla tę pomoc i kończy działanie

Strona PDF ma margines 10 punktów (3,5 mm): na A4 mieści się 4 x 9 znaczków.

Przykłady:
  quoralis sheet --fill -o sheet.pdf lake.jpg
  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg
  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg

Kod wyjścia: 0 – arkusz zapisano lub wysłano, 1 – nie można odczytać znaczka
albo zapisać lub wydrukować arkusza, 2 – błąd użycia.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Zapisano %1 w pliku %2</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>nie ma drukarki o nazwie %1</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Znaczki Quoralis</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>drukarka %1 nie przyjęła arkusza</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>Wysłano %1 do drukarki %2</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (zob. quoralis sheet --help)</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Stamps</source>
        <extracomment>The title of a PDF file of stamps, as a PDF viewer shows it.</extracomment>
        <translation>Znaczki</translation>
    </message>
</context>
<context>
    <name>StampFileReader</name>
    <message>
        <source>%1 is not a stamp: it is %2 × %3 pixels, and a stamp is a JPEG picture of %4 × %5 pixels.</source>
        <translation>%1 nie jest znaczkiem: ma %2 × %3 pikseli, a znaczek to obraz JPEG o wymiarach %4 × %5 pikseli.</translation>
    </message>
</context>
<context>
    <name>StampSheet</name>
    <message>
        <source>1 stamp of 49.1 × 27.9 mm</source>
        <translation>1 znaczek 49,1 × 27,9 mm</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na papierze %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>Na papierze %1 nie mieści się ani jeden znaczek.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Nie udało się wydrukować arkusza.</translation>
    </message>
    <message numerus="yes">
        <source>%n stamps of 49.1 × 27.9 mm</source>
        <translation>
            <numerusform>%n znaczek 49,1 × 27,9 mm</numerusform>
            <numerusform>%n znaczki 49,1 × 27,9 mm</numerusform>
            <numerusform>%n znaczków 49,1 × 27,9 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %n pages of %2</source>
        <translation>
            <numerusform>%1 na %n stronie papieru %2</numerusform>
            <numerusform>%1 na %n stronach papieru %2</numerusform>
            <numerusform>%1 na %n stronach papieru %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>plik %1 już istnieje; opcja --overwrite go zastępuje</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>-o musi wskazywać istniejący folder, gdy podano kilka zdjęć; %1 nim nie jest</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 jest jednym ze zdjęć, a znaczek nigdy nie zastępuje zdjęcia</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 jest już znaczkiem zdjęcia %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>tworzy znaczki bez okna, wiele naraz</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>rozmieszcza znaczki na papierze do druku w rzeczywistym rozmiarze</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Ustawienia strony…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
</context>
<context>
    <name>quoralis::TColorCombo</name>
    <message>
        <source>Custom....</source>
        <extracomment>The text of the colour list&apos;s last row, which opens the colour dialog.</extracomment>
        <translation>Własny…</translation>
    </message>
</context>
<context>
    <name>quoralis::TForm1</name>
    <message>
        <source>Alt+N</source>
        <extracomment>Alt and a letter of the word on the Next button; Next, Back and Choose need three different letters.</extracomment>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <extracomment>Alt and a letter of the word on the Back button.</extracomment>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <extracomment>Alt and a letter of the words on the Choose button.</extracomment>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Stamp preview</source>
        <translation>Podgląd znaczka</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Kolor napisu</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Czcionka napisu</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Wszystkie obrazy (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>Plik obrazu JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Mapy bitowe (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>Plik obrazu HEIF (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>Plik obrazu AVIF (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>Plik obrazu PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>Plik obrazu WebP (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>Plik obrazu TIFF (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Zapisz znaczek</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>Nie mieści się 1 znak</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>Rozmiar %1 się nie mieści</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>Znaczek zapisano jako %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Drukowanie znaczków</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Znaczki</translation>
    </message>
    <message>
        <source>One stamp</source>
        <translation>Jeden znaczek</translation>
    </message>
    <message>
        <source>A row</source>
        <translation>Jeden rząd</translation>
    </message>
    <message>
        <source>A full sheet</source>
        <translation>Cały arkusz</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Znaczniki cięcia</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>Zamknąć program Quoralis? Tworzony znaczek nie został zapisany.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>Nie mieści się %n znak</numerusform>
            <numerusform>Nie mieszczą się %n znaki</numerusform>
            <numerusform>Nie mieści się %n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quoralis::WindowMenu</name>
    <message>
        <source>Minimise</source>
        <translation>Zminimalizuj</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
