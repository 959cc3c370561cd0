<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не вдається створити файл %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не вдається відкрити файл %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Растрове зображення пошкоджене.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Помилка JPEG (код %1).</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Невідоме розширення файлу зображення (.%1).</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Змінити зображення можна, лише якщо воно містить растрові дані.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>Не вдається прочитати зображення %1: воно пошкоджене або не є файлом %2.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Розмір зображення — %1 × %2 пікселів, це забагато: Quoralis приймає зображення не більше %3 мегапікселів і не більше %4 пікселів за кожною стороною.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>Розмір зображення %5 — %1 × %2 пікселів, це забагато: Quoralis приймає зображення не більше %3 мегапікселів і не більше %4 пікселів за кожною стороною.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>Не вдалося знайти довідковий документ %1. Його шукали в таких теках:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>Не вдалося відкрити довідковий документ %1: не знайдено програми для перегляду PDF. Установіть програму для перегляду PDF або відкрийте документ самостійно.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>Не вдається прочитати зображення %1: не вдалося завантажити бібліотеку %2, яка його читає.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>Не вдається відкрити %1: це тека, а не файл зображення.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>Файл містить набагато більше даних, ніж потрібно для його зображення: він пошкоджений або не є зображенням.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>Quoralis не вдалося прочитати зображення %1: сталася внутрішня помилка (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>У Quoralis сталася внутрішня помилка (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button, which closes the program; drawn in capitals.</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print button, drawn in capitals beside a printer sign.</extracomment>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Choose your picture</source>
        <extracomment>The button that opens the file dialog to choose a photo; drawn in capitals.</extracomment>
        <translation>Вибрати фото</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Створити марку</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Виберіть файл зображення</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Виберіть вид марки</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Введіть і оформіть напис</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Коли все готово, натисніть «Створити марку»</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Напис</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Колір напису</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Марка з фото навиліт</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Марка з білою рамкою</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Читання</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>минуло %1</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, залишилося близько %1</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>ВВЕДІТЬ НАПИС</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>марка з фото навиліт</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>марка з білою рамкою</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>Сімейства шрифтів «%1» немає. Установлені шрифти показує команда «fc-list : family».</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>Напис не вміщується: за розміру %1 він займає %2 × %3 пікселів, а %4 вміщує напис не більше %5 × %6.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Він уміщується за розміру %1 і менше.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> Він задовгий навіть за найменшого розміру.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>Напис не вміщується в точці %1,%2: за розміру %3 він займає %4 × %5 пікселів, тож його лівий верхній кут може бути від %7,%8 до %9,%10 (%6).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version не приймає інших аргументів</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 потрібне значення</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>можна вказати лише одну фотографію</translation>
    </message>
    <message>
        <source>Usage: %1 [PHOTO]
</source>
        <translation>Використання:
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
        <translation>Перетворює фотографію на зображення поштової марки.

  PHOTO          фотографія, з якої почати (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP або TIFF)
  -h, --help     показати цю довідку і вийти
      --version  показати версію і вийти

Команди:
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
Докладніше про команду: «%1 COMMAND --help». Наприклад:
  %1 make holiday.jpg
  %1 make --jobs 2 -o stamps/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Привіт із Рима&apos; --colour navy rome.heic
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
        <translation>Створення марок</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Перетворює фотографію на зображення поштової марки</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>марка</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>пошта</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>фото</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>напис</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>друк</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quoralis створює зображення поштової марки з вашої фотографії за три кроки: виберіть фотографію, виберіть вид марки й додайте напис.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Фотографія обрізається за формою марки й обрамлюється перфорованим краєм — усередині білої рамки або навиліт до перфорації</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Однорядковий напис будь-яким установленим шрифтом, будь-якого розміру й кольору, який можна перетягнути на місце просто в попередньому перегляді</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Марка зберігається у файл JPEG з позначкою 300 точок на дюйм, тож друкується в натуральну величину: 49 на 28&#xa0;міліметрів</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Аркуші марок у натуральну величину на папері будь-якого формату — на принтер або у файл PDF</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Quoralis працює без інтернету й не чіпає ваших фотографій: програма лише читає вибране зображення й записує марку туди, куди ви вкажете.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Напис поверх попереднього перегляду марки</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>ПРИВІТ З ОЗЕРА</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>Не вдалося обробити %n фотографію з %1</numerusform>
            <numerusform>Не вдалося обробити %n фотографії з %1</numerusform>
            <numerusform>Не вдалося обробити %n фотографій з %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (див. quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>не вказано жодної фотографії</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 потрібне значення</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>параметр %1 не приймає значення</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind приймає значення border або bleed, а не %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size — ціле число від %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour — це #RRGGBB або одна з назв %1, але не %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at — це X,Y у пікселях марки, а не %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at приймає лише парні числа (напис переміщується з кроком у два пікселі марки), а не %1</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs — ціле число від 1 до 256, а не %1</translation>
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
        <translation>Використання: %1 make [OPTION]... PHOTO...
Створює марку з кожної фотографії без вікна, байт у байт таку саму, як кнопка
«Створити марку» у вікні за тих самих налаштувань.

  --kind border|bleed   марка з білою рамкою (типово) або фото навиліт
                        до перфорації
  --caption TEXT        напис (типово без напису)
  --font FAMILY         шрифт напису (типово той самий, що у вікні: Arial)
  --size N              його розмір, від %2 до %3, як на повзунку вікна
                        (типово %4)
  --colour NAME|#RRGGBB його колір: назва зі списку кольорів вікна (black,
                        yellow, teal, white, navy, blue ...) або будь-який
                        колір у вигляді #RRGGBB (типово black)
  --at X,Y              лівий верхній кут напису в пікселях марки, парні
                        числа (типово там, де його ставить вікно)
  -o, --output PATH     файл марки для однієї фотографії або наявна тека
                        для марок; без нього кожну марку записано поруч
                        з її фотографією як NAME-stamp.jpg
      --overwrite       замінювати наявні файли марок (інакше таку
                        фотографію не буде оброблено)
  -j, --jobs N          скільки фотографій обробляти одночасно
                        (типово по одній на ядро)
  -q, --quiet           без рядка поступу, лише помилки
  -h, --help            показати цю довідку і вийти

Напис, який не вміщується на марці за вказаних розміру й положення,
відхилено; при цьому повідомлено розміри й положення, за яких він уміщується.
Для фотографії, з якої не вдалося створити марку, виводиться причина,
а решту фотографій буде оброблено.
Код завершення: 0 — усі марки створено, 1 — якусь фотографію не вдалося
обробити, 2 — аргументи не можна використати.

Приклади:
  %1 make holiday.jpg
      записує holiday-stamp.jpg поруч із фотографією
  %1 make --jobs 2 -o stamps/ photos/*.jpg
      записує марки всіх фотографій з теки photos/ у теку stamps/
  %1 make --kind bleed --caption &apos;Привіт із Рима&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      марка з фото навиліт і темно-синім написом унизу ліворуч
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Персиковий</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Світла морська хвиля</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Блідо-зелений</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Світло-сірий</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Темно-сірий</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Блідо-рожевий</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Темно-зелений</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>Червоно-помаранчевий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Світло-блакитний</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовий</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Опівнічно-синій</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Королівський синій</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Інший колір</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 вказано більше одного разу</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>невідомий формат паперу «%1»: виберіть a4, letter, a5 або legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count приймає число від 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>--count і --fill не можна використовувати разом</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>не вказано файлів марок</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 менше за кількість указаних файлів марок (%2)</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>вкажіть або -o SHEET.pdf, або --printer NAME, але не обидва одразу</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>вкажіть, куди надіслати аркуш: -o SHEET.pdf або --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>параметру -o потрібна назва файлу PDF для запису</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>параметру --printer потрібна назва принтера</translation>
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
        <translation>Використання: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...
              quoralis sheet [OPTION...] --printer NAME STAMP.jpg...
Розкладає марки на аркушах паперу для друку й вирізання, кожну
в натуральну величину (580 x 330 пікселів за 300 dpi: 49,1 x 27,9 мм),
з проміжком 2 мм, стільки, скільки вміщується в область друку, сіткою
посередині аркуша. Кожен STAMP — зображення JPEG 580 x 330, наприклад марка,
збережена Quoralis; марки ставляться у вказаному порядку, кожна по одному
разу, якщо --count або --fill не вимагають більше.

  -o, --output SHEET.pdf  записати аркуш у файл PDF (файл замінюється цілком)
      --printer NAME      натомість надіслати аркуш на принтер (їх список
                          виводить lpstat -p)
      --paper PAPER       a4, letter, a5 або legal; типово папір принтера,
                          а для PDF — папір за регіональними налаштуваннями
                          (A4 або Letter)
      --count N           поставити N марок, беручи файли по черзі
      --fill              заповнити сторінки цілком, беручи файли по черзі
      --no-marks          не ставити мітки обрізу навколо марок
  -h, --help              показати цю довідку і вийти

Сторінка PDF залишає поле 10 пунктів (3,5 мм): на A4 вміщується 4 x 9 марок.

Приклади:
  quoralis sheet --fill -o sheet.pdf lake.jpg
  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg
  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg

Код завершення: 0 — аркуш записано або надіслано, 1 — не вдалося прочитати
марку або записати чи надрукувати аркуш, 2 — помилка у виклику.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Файл %2 записано. %1.</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>принтера з назвою %1 немає</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Марки Quoralis</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>принтер %1 не прийняв аркуш</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>Завдання надіслано на принтер %2. %1.</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (див. quoralis sheet --help)</translation>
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
        <translation>Файл %1 — не марка: його розмір %2 × %3 пікселів, а марка — це зображення JPEG розміром %4 × %5 пікселів.</translation>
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
        <translation>%1 на папері %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>На папері %1 не вміщується жодна марка.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Не вдалося надрукувати аркуш.</translation>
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
            <numerusform>%1 на %n сторінці паперу %2</numerusform>
            <numerusform>%1 на %n сторінках паперу %2</numerusform>
            <numerusform>%1 на %n сторінках паперу %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>файл %1 уже існує; щоб замінити його, вкажіть --overwrite</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>якщо вказано кілька фотографій, -o має вказувати наявну теку; %1 такою текою не є</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>теки %1 не існує</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 — одна з фотографій, а марка ніколи не замінює фотографію</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 уже відведено під марку фотографії %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>створити марки без вікна, багато одразу</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>розкласти марки на папері для друку в натуральну величину</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Параметри сторінки…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Друк…</translation>
    </message>
</context>
<context>
    <name>quoralis::TColorCombo</name>
    <message>
        <source>Custom....</source>
        <extracomment>The text of the colour list&apos;s last row, which opens the colour dialog.</extracomment>
        <translation>Інший…</translation>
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
        <translation>Попередній перегляд марки</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Напис</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Колір напису</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Шрифт напису</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Усі зображення (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>Зображення JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Зображення BMP (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>Зображення HEIF (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>Зображення AVIF (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>Зображення PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>Зображення WebP (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>Зображення TIFF (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Збереження марки</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>Не вміщується 1 символ</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>Розмір %1 не вміщується</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>Марку збережено у файл %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Друк марок</translation>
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
        <translation>Цілий аркуш</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Мітки обрізу</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>Вийти з Quoralis? Марку, яку ви створюєте, не збережено.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>Не вміщується %n символ</numerusform>
            <numerusform>Не вміщуються %n символи</numerusform>
            <numerusform>Не вміщуються %n символів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quoralis::WindowMenu</name>
    <message>
        <source>Minimise</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
