<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Se ha producido el error de JPEG n.º&#xa0;%1.</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>No se reconoce la extensión del archivo de imagen (.%1).</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Solo se puede modificar una imagen si contiene un mapa de bits.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>No se puede leer la imagen %1: está dañada o no es un archivo %2.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>La imagen mide %1 × %2 píxeles y es demasiado grande: Quoralis admite imágenes de hasta %3 megapíxeles y %4 píxeles de lado.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>La imagen %5 mide %1 × %2 píxeles y es demasiado grande: Quoralis admite imágenes de hasta %3 megapíxeles y %4 píxeles de lado.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>No se ha encontrado el documento de ayuda %1. Se ha buscado en estas carpetas:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>No se ha podido abrir el documento de ayuda %1: no se ha encontrado ningún programa para documentos PDF. Instale un visor de PDF o abra usted mismo el documento.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>No se puede leer la imagen %1: no se ha podido cargar la biblioteca que la lee, %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>No se puede abrir %1: es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>El archivo contiene muchos más datos de los que su imagen puede usar: está dañado o no es una imagen.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>Quoralis no ha podido leer la imagen %1: se ha producido un error interno (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>Se ha producido un error interno en Quoralis (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button, which closes the program; drawn in capitals.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print button, drawn in capitals beside a printer sign.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Choose your picture</source>
        <extracomment>The button that opens the file dialog to choose a photo; drawn in capitals.</extracomment>
        <translation>Elegir foto</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Clic para crear</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Seleccione la foto que desea usar</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Elija el tipo de sello</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Escriba la leyenda y elija su estilo</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Cuando termine, pulse «Clic para crear Quoralis»</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Escriba leyenda</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Elija fuente</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Elija color de leyenda</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Sello con imagen a sangre</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Sello con borde blanco</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>%1 transcurridos</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, faltan unos %1</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>ESCRIBA LA LEYENDA</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>un sello a sangre</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>un sello con borde blanco</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>No hay ninguna familia de fuentes llamada «%1». «fc-list : family» muestra las instaladas.</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>La leyenda no cabe: con el tamaño %1 mide %2 × %3 píxeles, y %4 admite una de %5 × %6 como máximo.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Cabe con el tamaño %1 o uno menor.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> Es demasiado larga incluso con el tamaño más pequeño.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>La leyenda no cabe en %1,%2: con el tamaño %3 mide %4 × %5 píxeles, así que en %6 su esquina superior izquierda puede ir de %7,%8 a %9,%10.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version no admite ningún otro argumento</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>solo se puede indicar una foto</translation>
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
        <translation>Convierte una fotografía en la imagen de un sello de correos.

  PHOTO          una imagen con la que empezar (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP o TIFF)
  -h, --help     muestra esta ayuda y termina
      --version  muestra la versión y termina

Comandos:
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
«%1 COMANDO --help» explica más de un comando. Por ejemplo:
  %1 make holiday.jpg
  %1 make --jobs 2 -o stamps/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Saludos desde Roma&apos; --colour navy \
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
        <translation>Creador de sellos</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Convierte una fotografía en la imagen de un sello de correos</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>sello</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>correos</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>leyenda</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quoralis crea la imagen de un sello de correos a partir de una de sus fotografías, en tres pasos: elija la foto, elija el tipo de sello y escriba su leyenda.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>La foto se recorta con la forma del sello y se rodea de un dentado, dentro de un borde blanco o a sangre hasta el dentado</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Una leyenda de una línea con cualquier fuente instalada, en el tamaño y el color que quiera, arrastrada a su sitio sobre una vista previa en directo</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>El sello se guarda como archivo JPEG marcado a 300 puntos por pulgada, para que se imprima a su tamaño real de 49 por 28&#xa0;milímetros</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Hojas de sellos impresos a su tamaño real, en cualquier papel, en una impresora o en un archivo PDF</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Quoralis funciona sin conexión y deja sus fotos donde están: solo lee la imagen que usted elige y escribe el sello donde usted le indica.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Escribir la leyenda sobre la vista previa del sello</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>SALUDOS DESDE EL LAGO</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>%n foto de %1 ha fallado</numerusform>
            <numerusform>%n fotos de %1 han fallado</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (consulte quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>no se ha indicado ninguna foto</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>la opción %1 no admite ningún valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind es border o bleed, no %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size es un número entero de %1 a %2, no %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour es #RRGGBB o uno de estos: %1; no %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at es X,Y en píxeles del sello, no %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at admite números pares: la leyenda se mueve en pasos de dos píxeles del sello, no %1</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs es un número entero de 1 a 256, no %1</translation>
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
Crea un sello de cada foto sin la ventana, idéntico byte a byte al que crea el
botón «Clic para crear» de la ventana con las mismas opciones.

  --kind border|bleed   un sello con borde blanco (predeterminado) o la foto a
                        sangre hasta el dentado
  --caption TEXT        la leyenda (predeterminado: ninguna)
  --font FAMILY         su familia de fuentes (predeterminado: la de la
                        ventana, Arial)
  --size N              su tamaño, de %2 a %3, como el control deslizante de la
                        ventana (predeterminado: %4)
  --colour NAME|#RRGGBB su color: un nombre de la lista de colores de la
                        ventana (black, yellow, teal, white, navy, blue...) o
                        cualquier color como #RRGGBB (predeterminado: black)
  --at X,Y              la esquina superior izquierda de la leyenda en píxeles
                        del sello, números pares (predeterminado: donde la
                        pone la ventana al empezar)
  -o, --output PATH     el archivo del sello para una foto, o una carpeta
                        existente para los sellos; sin esta opción, cada sello
                        se escribe junto a su foto como NAME-stamp.jpg
      --overwrite       reemplaza los archivos de sello que ya existen (si no,
                        esa foto falla)
  -j, --jobs N          cuántas fotos se procesan a la vez (predeterminado: una
                        por núcleo)
  -q, --quiet           sin línea de progreso, solo los errores
  -h, --help            muestra esta ayuda y termina

Una leyenda que no cabe en el sello con el tamaño y en el lugar pedidos se
rechaza, indicando el tamaño y los lugares en que cabe. De una foto que no se
puede procesar se indica el motivo, y las demás se procesan.
Estado de salida: 0 si se crearon todos los sellos, 1 si falló alguna foto,
2 si los argumentos no se pueden usar.

Ejemplos:
  %1 make holiday.jpg
      escribe holiday-stamp.jpg junto a la foto
  %1 make --jobs 2 -o stamps/ photos/*.jpg
      escribe en stamps/ un sello de cada foto de la carpeta photos/
  %1 make --kind bleed --caption &apos;Saludos desde Roma&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      un sello a sangre con una leyenda azul marino abajo a la izquierda
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul petróleo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Melocotón</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Aguamarina claro</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Verde pálido</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Rosa pálido</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>Rojo anaranjado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Azul medianoche</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Color personalizado</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 se ha indicado más de una vez</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>papel desconocido «%1»: elija a4, letter, a5 o legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count admite un número de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>--count y --fill no se pueden usar juntas</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>no se ha indicado ningún archivo de sello</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 es menor que los %2 archivos de sello indicados</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>indique -o SHEET.pdf o --printer NAME, no ambas</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>indique adónde va la hoja: -o SHEET.pdf o --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o necesita el nombre del archivo PDF que se va a escribir</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer necesita el nombre de una impresora</translation>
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
Dispone sellos en hojas de papel para imprimirlos y recortarlos, cada uno a su
tamaño real (580 x 330 píxeles a 300 ppp: 49,1 x 27,9 mm), a 2 mm entre sí,
tantos como quepan en el área imprimible, con la cuadrícula centrada en el
papel. Cada STAMP es una imagen JPEG de 580 x 330, como los sellos que guarda
Quoralis; se colocan en el orden indicado, cada uno una vez, salvo que --count
o --fill pidan más.

  -o, --output SHEET.pdf  escribe la hoja como PDF (reemplaza todo el archivo)
      --printer NAME      envía la hoja a una impresora en su lugar (lpstat -p
                          las muestra)
      --paper PAPER       a4, letter, a5 o legal; de forma predeterminada, el
                          papel de la impresora o, para un PDF, el de la
                          configuración regional (A4 o Carta)
      --count N           coloca N sellos, tomando los archivos por turno
      --fill              llena páginas enteras, tomando los archivos por turno
      --no-marks          omite las marcas de corte alrededor de cada sello
  -h, --help              muestra esta ayuda y termina

Una página PDF deja un margen de 10 puntos (3,5 mm): en A4 caben 4 x 9 sellos.

Ejemplos:
  quoralis sheet --fill -o sheet.pdf lake.jpg
  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg
  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg

Estado de salida: 0 si la hoja se escribe o se envía, 1 si no se puede leer un
sello o no se puede escribir o imprimir la hoja, 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Se ha escrito %2: %1</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>no hay ninguna impresora llamada %1</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Sellos de Quoralis</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>la impresora %1 no ha aceptado la hoja</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>Se ha enviado a la impresora %2: %1</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (consulte quoralis sheet --help)</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Stamps</source>
        <extracomment>The title of a PDF file of stamps, as a PDF viewer shows it.</extracomment>
        <translation>Sellos</translation>
    </message>
</context>
<context>
    <name>StampFileReader</name>
    <message>
        <source>%1 is not a stamp: it is %2 × %3 pixels, and a stamp is a JPEG picture of %4 × %5 pixels.</source>
        <translation>%1 no es un sello: mide %2 × %3 píxeles, y un sello es una imagen JPEG de %4 × %5 píxeles.</translation>
    </message>
</context>
<context>
    <name>StampSheet</name>
    <message>
        <source>1 stamp of 49.1 × 27.9 mm</source>
        <translation>1 sello de 49,1 × 27,9&#xa0;mm</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en papel %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>No cabe ni un solo sello en el papel %1.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>No se ha podido imprimir la hoja.</translation>
    </message>
    <message numerus="yes">
        <source>%n stamps of 49.1 × 27.9 mm</source>
        <translation>
            <numerusform>%n sello de 49,1 × 27,9&#xa0;mm</numerusform>
            <numerusform>%n sellos de 49,1 × 27,9&#xa0;mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %n pages of %2</source>
        <translation>
            <numerusform>%1 en %n página de papel %2</numerusform>
            <numerusform>%1 en %n páginas de papel %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>%1 ya existe; --overwrite lo reemplaza</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>-o debe indicar una carpeta existente cuando se dan varias fotos; %1 no lo es</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 es una de las fotos, y un sello nunca reemplaza una foto</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 ya es el sello de %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>crea sellos sin la ventana, muchos a la vez</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>dispone sellos en papel para imprimirlos a su tamaño real</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Configuración de página…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
</context>
<context>
    <name>quoralis::TColorCombo</name>
    <message>
        <source>Custom....</source>
        <extracomment>The text of the colour list&apos;s last row, which opens the colour dialog.</extracomment>
        <translation>Personalizado…</translation>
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
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <extracomment>Alt and a letter of the words on the Choose button.</extracomment>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Stamp preview</source>
        <translation>Vista previa del sello</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Color de la leyenda</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Fuente de la leyenda</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Todas (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>Archivo de imagen JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Mapas de bits (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>Archivo de imagen HEIF (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>Archivo de imagen AVIF (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>Archivo de imagen PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>Archivo de imagen WebP (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>Archivo de imagen TIFF (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Guardar el sello</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>1 carácter no cabe</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>El tamaño %1 no cabe</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>El sello se ha guardado como %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Imprimir sellos</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Sellos</translation>
    </message>
    <message>
        <source>One stamp</source>
        <translation>Un sello</translation>
    </message>
    <message>
        <source>A row</source>
        <translation>Una fila</translation>
    </message>
    <message>
        <source>A full sheet</source>
        <translation>Una hoja completa</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>¿Quiere salir de Quoralis? El sello que está creando no se ha guardado.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>%n carácter no cabe</numerusform>
            <numerusform>%n caracteres no caben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quoralis::WindowMenu</name>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
