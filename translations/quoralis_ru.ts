<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Растровое изображение повреждено.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Ошибка JPEG (код %1).</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Неизвестное расширение файла изображения (.%1).</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Изменить изображение можно, только если оно содержит растровые данные.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>Не удаётся прочитать изображение %1: оно повреждено или не является файлом %2.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Размер изображения — %1 × %2 пикселей, это слишком много: Quoralis принимает изображения не больше %3 мегапикселей и не больше %4 пикселей по каждой стороне.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Размер изображения %5 — %1 × %2 пикселей, это слишком много: Quoralis принимает изображения не больше %3 мегапикселей и не больше %4 пикселей по каждой стороне.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>Не удалось найти справочный документ %1. Он искался в следующих папках:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>Не удалось открыть справочный документ %1: не найдена программа для просмотра PDF. Установите программу просмотра PDF или откройте документ самостоятельно.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>Не удаётся прочитать изображение %1: не удалось загрузить библиотеку %2, которая его читает.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>Не удаётся открыть %1: это папка, а не файл изображения.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>Файл содержит гораздо больше данных, чем нужно для его изображения: он повреждён или не является изображением.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>Quoralis не удалось прочитать изображение %1: произошла внутренняя ошибка (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>В Quoralis произошла внутренняя ошибка (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button, which closes the program; drawn in capitals.</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print button, drawn in capitals beside a printer sign.</extracomment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Choose your picture</source>
        <extracomment>The button that opens the file dialog to choose a photo; drawn in capitals.</extracomment>
        <translation>Выбрать фото</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Создать марку</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Выберите файл изображения</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Выберите вид марки</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Введите и оформите надпись</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Когда всё готово, нажмите «Создать марку»</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Цвет надписи</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Марка с фото навылет</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Марка с белой рамкой</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>прошло %1</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, осталось около %1</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>ВВЕДИТЕ НАДПИСЬ</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>марка с фото навылет</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>марка с белой рамкой</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>Семейства шрифтов «%1» нет. Установленные шрифты перечисляет команда «fc-list : family».</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>Надпись не помещается: при размере %1 она занимает %2 × %3 пикселей, а %4 вмещает надпись не больше %5 × %6.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Она помещается при размере %1 и меньше.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> Она слишком длинная даже при наименьшем размере.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>Надпись не помещается в точке %1,%2: при размере %3 она занимает %4 × %5 пикселей, поэтому её левый верхний угол может находиться от %7,%8 до %9,%10 (%6).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version не принимает других аргументов</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 нужно значение</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>можно указать только одну фотографию</translation>
    </message>
    <message>
        <source>Usage: %1 [PHOTO]
</source>
        <translation>Использование:
  %1 [PHOTO]
</translation>
    </message>
    <message>
        <source>       %1 %2 %3
</source>
        <translation>  %1 %2 %3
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
        <translation>Превращает фотографию в изображение почтовой марки.

  PHOTO          фотография, с которой начать (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP или TIFF)
  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти

Команды:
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
Подробнее о команде: «%1 COMMAND --help». Например:
  %1 make holiday.jpg
  %1 make --jobs 2 -o stamps/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Привет из Рима&apos; --colour navy rome.heic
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
        <translation>Создание марок</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Превращает фотографию в изображение почтовой марки</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>марка</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>почта</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>фото</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>надпись</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>печать</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quoralis делает изображение почтовой марки из вашей фотографии в три шага: выберите фотографию, выберите вид марки и добавьте надпись.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Фотография обрезается по форме марки и обрамляется перфорированным краем — внутри белой рамки или навылет до перфорации</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Однострочная надпись любым установленным шрифтом, любого размера и цвета, которую можно перетащить на место прямо в предварительном просмотре</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Марка сохраняется в файл JPEG с отметкой 300 точек на дюйм, поэтому печатается в натуральную величину: 49 на 28&#xa0;миллиметров</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Листы марок в натуральную величину на бумаге любого формата — на принтер или в файл PDF</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Quoralis работает без интернета и не трогает ваши фотографии: программа только читает выбранное изображение и записывает марку туда, куда вы укажете.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Надпись поверх предварительного просмотра марки</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>ПРИВЕТ С ОЗЕРА</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>Не удалось обработать %n фотографию из %1</numerusform>
            <numerusform>Не удалось обработать %n фотографии из %1</numerusform>
            <numerusform>Не удалось обработать %n фотографий из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (см. quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>не указана ни одна фотография</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 нужно значение</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>параметр %1 не принимает значения</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind принимает значения border или bleed, а не %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size — целое число от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour — это #RRGGBB или одно из названий %1, но не %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at — это X,Y в пикселях марки, а не %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at принимает только чётные числа (надпись перемещается с шагом в два пикселя марки), а не %1</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs — целое число от 1 до 256, а не %1</translation>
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
        <translation>Использование: %1 make [OPTION]... PHOTO...
Делает марку из каждой фотографии без окна, байт в байт такую же, как кнопка
«Создать марку» в окне при тех же настройках.

  --kind border|bleed   марка с белой рамкой (по умолчанию) или фото навылет
                        до перфорации
  --caption TEXT        надпись (по умолчанию без надписи)
  --font FAMILY         шрифт надписи (по умолчанию тот же, что в окне: Arial)
  --size N              её размер, от %2 до %3, как на ползунке окна
                        (по умолчанию %4)
  --colour NAME|#RRGGBB её цвет: название из списка цветов окна (black,
                        yellow, teal, white, navy, blue ...) или любой цвет
                        в виде #RRGGBB (по умолчанию black)
  --at X,Y              левый верхний угол надписи в пикселях марки, чётные
                        числа (по умолчанию там, где её ставит окно)
  -o, --output PATH     файл марки для одной фотографии или существующая папка
                        для марок; без него каждая марка записывается рядом
                        со своей фотографией как NAME-stamp.jpg
      --overwrite       заменять существующие файлы марок (иначе такая
                        фотография не обрабатывается)
  -j, --jobs N          сколько фотографий обрабатывать одновременно
                        (по умолчанию по одной на ядро)
  -q, --quiet           без строки хода работы, только ошибки
  -h, --help            показать эту справку и выйти

Надпись, которая не помещается на марке при заданных размере и положении,
отклоняется, и сообщаются размеры и положения, при которых она помещается.
Для фотографии, из которой не удалось сделать марку, выводится причина,
а остальные фотографии обрабатываются.
Код завершения: 0 — все марки сделаны, 1 — какую-то фотографию не удалось
обработать, 2 — аргументы нельзя использовать.

Примеры:
  %1 make holiday.jpg
      записывает holiday-stamp.jpg рядом с фотографией
  %1 make --jobs 2 -o stamps/ photos/*.jpg
      записывает марки всех фотографий из папки photos/ в папку stamps/
  %1 make --kind bleed --caption &apos;Привет из Рима&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      марка с фото навылет и тёмно-синей надписью внизу слева
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Персиковый</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Светлая морская волна</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Бледно-зелёный</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Светло-серый</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Бледно-розовый</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Тёмно-зелёный</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>Красно-оранжевый</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Светло-голубой</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовый</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Полуночно-синий</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Королевский синий</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Другой цвет</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>неизвестный формат бумаги «%1»: выберите a4, letter, a5 или legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count принимает число от 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>--count и --fill нельзя использовать вместе</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>не указаны файлы марок</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 меньше числа указанных файлов марок (%2)</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>укажите либо -o SHEET.pdf, либо --printer NAME, но не оба сразу</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>укажите, куда направить лист: -o SHEET.pdf или --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>параметру -o нужно имя записываемого файла PDF</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>параметру --printer нужно имя принтера</translation>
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
        <translation>Использование: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...
               quoralis sheet [OPTION...] --printer NAME STAMP.jpg...
Раскладывает марки на листах бумаги для печати и вырезания, каждую
в натуральную величину (580 x 330 пикселей при 300 dpi: 49,1 x 27,9 мм),
с промежутком 2 мм, столько, сколько помещается в область печати, сеткой
по центру листа. Каждый STAMP — изображение JPEG 580 x 330, например марка,
сохранённая Quoralis; марки ставятся в заданном порядке, каждая по одному
разу, если --count или --fill не требуют больше.

  -o, --output SHEET.pdf  записать лист в файл PDF (файл заменяется целиком)
      --printer NAME      вместо этого отправить лист на принтер (их список
                          выводит lpstat -p)
      --paper PAPER       a4, letter, a5 или legal; по умолчанию бумага
                          принтера, а для PDF — бумага по региональным
                          настройкам (A4 или Letter)
      --count N           поставить N марок, беря файлы по очереди
      --fill              заполнить страницы целиком, беря файлы по очереди
      --no-marks          не ставить метки обреза вокруг марок
  -h, --help              показать эту справку и выйти

Страница PDF оставляет поле 10 пунктов (3,5 мм): на A4 помещается 4 x 9 марок.

Примеры:
  quoralis sheet --fill -o sheet.pdf lake.jpg
  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg
  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg

Код завершения: 0 — лист записан или отправлен, 1 — не удалось прочитать
марку или записать либо напечатать лист, 2 — ошибка в вызове.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Файл %2 записан. %1.</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>принтера с именем %1 нет</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Марки Quoralis</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>принтер %1 не принял лист</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>Задание отправлено на принтер %2. %1.</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (см. quoralis sheet --help)</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Stamps</source>
        <extracomment>The title of a PDF file of stamps, as a PDF viewer shows it.</extracomment>
        <translation>Марки</translation>
    </message>
</context>
<context>
    <name>StampFileReader</name>
    <message>
        <source>%1 is not a stamp: it is %2 × %3 pixels, and a stamp is a JPEG picture of %4 × %5 pixels.</source>
        <translation>Файл %1 — не марка: его размер %2 × %3 пикселей, а марка — это изображение JPEG размером %4 × %5 пикселей.</translation>
    </message>
</context>
<context>
    <name>StampSheet</name>
    <message>
        <source>1 stamp of 49.1 × 27.9 mm</source>
        <translation>1 марка 49,1 × 27,9&#xa0;мм</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 на бумаге %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>На бумаге %1 не помещается ни одна марка.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Не удалось напечатать лист.</translation>
    </message>
    <message numerus="yes">
        <source>%n stamps of 49.1 × 27.9 mm</source>
        <translation>
            <numerusform>%n марка 49,1 × 27,9&#xa0;мм</numerusform>
            <numerusform>%n марки 49,1 × 27,9&#xa0;мм</numerusform>
            <numerusform>%n марок 49,1 × 27,9&#xa0;мм</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %n pages of %2</source>
        <translation>
            <numerusform>%1 на %n странице бумаги %2</numerusform>
            <numerusform>%1 на %n страницах бумаги %2</numerusform>
            <numerusform>%1 на %n страницах бумаги %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>файл %1 уже существует; чтобы заменить его, укажите --overwrite</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>если указано несколько фотографий, -o должен указывать существующую папку; %1 такой папкой не является</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папка %1 не существует</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 — одна из фотографий, а марка никогда не заменяет фотографию</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 уже отведён под марку фотографии %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>сделать марки без окна, много сразу</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>разложить марки на бумаге для печати в натуральную величину</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Параметры страницы…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
</context>
<context>
    <name>quoralis::TColorCombo</name>
    <message>
        <source>Custom....</source>
        <extracomment>The text of the colour list&apos;s last row, which opens the colour dialog.</extracomment>
        <translation>Другой…</translation>
    </message>
</context>
<context>
    <name>quoralis::TForm1</name>
    <message>
        <source>Alt+N</source>
        <extracomment>Alt and a letter of the word on the Next button; Next, Back and Choose need three different letters.</extracomment>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <extracomment>Alt and a letter of the word on the Back button.</extracomment>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <extracomment>Alt and a letter of the words on the Choose button.</extracomment>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Stamp preview</source>
        <translation>Предварительный просмотр марки</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Цвет надписи</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Шрифт надписи</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Все изображения (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>Изображения JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Изображения BMP (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>Изображения HEIF (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>Изображения AVIF (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>Изображения PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>Изображения WebP (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>Изображения TIFF (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Сохранение марки</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>Не помещается 1 символ</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>Размер %1 не помещается</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>Марка сохранена в файл %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Печать марок</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Марки</translation>
    </message>
    <message>
        <source>One stamp</source>
        <translation>Одна марка</translation>
    </message>
    <message>
        <source>A row</source>
        <translation>Один ряд</translation>
    </message>
    <message>
        <source>A full sheet</source>
        <translation>Целый лист</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Метки обреза</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>Выйти из Quoralis? Марка, которую вы создаёте, не сохранена.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>Не помещается %n символ</numerusform>
            <numerusform>Не помещаются %n символа</numerusform>
            <numerusform>Не помещаются %n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quoralis::WindowMenu</name>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
