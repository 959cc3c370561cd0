<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Le fichier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Le fichier %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Une erreur JPEG s’est produite (n°&#xa0;%1).</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>L’extension de fichier «&#xa0;.%1&#xa0;» ne correspond à aucun format d’image connu.</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Une image ne peut être modifiée que si elle contient un bitmap.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>Impossible de lire l’image %1&#xa0;: elle est endommagée ou n’est pas un fichier %2.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>L’image mesure %1 × %2 pixels, ce qui est trop grand&#xa0;: Quoralis accepte des images d’au plus %3 mégapixels et %4 pixels de côté.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>L’image %5 mesure %1 × %2 pixels, ce qui est trop grand&#xa0;: Quoralis accepte des images d’au plus %3 mégapixels et %4 pixels de côté.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>Le document d’aide %1 est introuvable. Il a été cherché dans ces dossiers&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>Le document d’aide %1 n’a pas pu être ouvert&#xa0;: aucun programme pour les documents PDF n’a été trouvé. Veuillez installer une visionneuse PDF ou ouvrir le document vous-même.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>Impossible de lire l’image %1&#xa0;: la bibliothèque qui la lit, %2, n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: c’est un dossier, pas un fichier image.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>Le fichier contient bien plus de données que son image ne peut en utiliser&#xa0;: il est endommagé, ou ce n’est pas une image.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>Quoralis n’a pas pu lire l’image %1&#xa0;: une erreur interne s’est produite (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>Quoralis a rencontré une erreur interne (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Cancel button, which closes the program; drawn in capitals.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print button, drawn in capitals beside a printer sign.</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Choose your picture</source>
        <extracomment>The button that opens the file dialog to choose a photo; drawn in capitals.</extracomment>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Choisissez le fichier image à utiliser</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Choisissez le type de timbre</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Composez votre légende</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Ensuite, cliquez sur «&#xa0;Créer&#xa0;»</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Police</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Couleur de la légende</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Timbre à fond perdu</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Timbre à marge blanche</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>%1 écoulé</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, encore environ %1</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>SAISISSEZ VOTRE LÉGENDE</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>un timbre à fond perdu</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>un timbre à marge blanche</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>Il n’y a pas de famille de police nommée «&#xa0;%1&#xa0;». «&#xa0;fc-list : family&#xa0;» liste celles qui sont installées.</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>La légende ne tient pas&#xa0;: à la taille %1, elle mesure %2 × %3 pixels, et %4 en admet une d’au plus %5 × %6.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Elle tient à la taille %1 ou moins.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> Elle est trop longue même à la plus petite taille.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>La légende ne tient pas en %1,%2&#xa0;: à la taille %3, elle mesure %4 × %5 pixels, donc sur %6, son coin supérieur gauche doit se trouver entre %7,%8 et %9,%10.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version n’accepte aucun autre argument</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>une seule photo peut être donnée</translation>
    </message>
    <message>
        <source>Usage: %1 [PHOTO]
</source>
        <translation>Usage&#xa0;: %1 [PHOTO]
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
        <translation>Transforme une photo en image de timbre-poste.

  PHOTO          une image à ouvrir au démarrage (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP ou TIFF)
  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Commandes&#xa0;:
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
«&#xa0;%1 COMMAND --help&#xa0;» en dit plus sur une commande. Par exemple&#xa0;:
  %1 make vacances.jpg
  %1 make --jobs 2 -o timbres/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Salut de Rome&apos; --colour navy rome.heic
  %1 sheet --fill -o feuille.pdf vacances-stamp.jpg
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
        <translation>Créateur de timbres</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Transformer une photo en image de timbre-poste</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>timbre</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>poste</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>photo</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>légende</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quoralis crée l’image d’un timbre-poste à partir d’une de vos photos, en trois étapes&#xa0;: choisir la photo, choisir le type de timbre et écrire sa légende.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>La photo est recadrée à la forme du timbre et entourée d’un bord dentelé, dans une marge blanche ou à fond perdu jusqu’à la dentelure</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Une légende d’une ligne, dans n’importe quelle police installée, taille et couleur, glissée à sa place sur un aperçu en direct</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Le timbre est enregistré en fichier JPEG marqué à 300 points par pouce, pour s’imprimer à sa taille réelle de 49 × 28 millimètres</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Des feuilles de timbres imprimées à leur taille réelle, sur tout papier, sur une imprimante ou dans un fichier PDF</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>Quoralis fonctionne hors ligne et laisse vos photos là où elles sont&#xa0;: il lit seulement l’image que vous choisissez et écrit le timbre là où vous le lui indiquez.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Écrire la légende sur l’aperçu du timbre</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>SOUVENIR DU LAC</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>%n photo sur %1 a échoué</numerusform>
            <numerusform>%n photos sur %1 ont échoué</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (voir quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>aucune photo donnée</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l’option %1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind vaut border ou bleed, pas %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size est un nombre entier de %1 à %2, pas %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour vaut #RRGGBB ou l’un de ces noms&#xa0;: %1&#x202f;; pas %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at vaut X,Y en pixels du timbre, pas %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at demande des nombres pairs, pas %1&#xa0;: la légende se déplace par pas de deux pixels du timbre</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs est un nombre entier de 1 à 256, pas %1</translation>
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
        <translation>Usage&#xa0;: %1 make [OPTION]... PHOTO...
Crée sans la fenêtre un timbre de chaque photo, identique à l’octet près à
celui que crée la fenêtre pour les mêmes choix.

  --kind border|bleed   un timbre à marge blanche (par défaut), ou la photo
                        jusqu’à la dentelure (fond perdu)
  --caption TEXT        la légende (par défaut aucune)
  --font FAMILY         sa famille de police (par défaut celle de la fenêtre,
                        Arial)
  --size N              sa taille, de %2 à %3, comme le curseur de la fenêtre
                        (par défaut %4)
  --colour NAME|#RRGGBB sa couleur&#xa0;: un nom de la liste des couleurs de la
                        fenêtre (black, yellow, teal, white, navy, blue…) ou
                        toute couleur en #RRGGBB (par défaut black)
  --at X,Y              le coin supérieur gauche de la légende en pixels du
                        timbre, en nombres pairs (par défaut là où la fenêtre
                        la place au départ)
  -o, --output PATH     le fichier du timbre pour une photo, ou un dossier
                        existant pour les timbres&#x202f;; sans cette option, chaque
                        timbre est écrit à côté de sa photo sous NAME-stamp.jpg
      --overwrite       remplacer les fichiers de timbre existants (sinon une
                        telle photo échoue)
  -j, --jobs N          combien de photos sont traitées à la fois (par
                        défaut&#xa0;: une par cœur)
  -q, --quiet           pas de ligne de progression, seulement les erreurs
  -h, --help            afficher cette aide et quitter

Une légende qui ne tient pas sur le timbre à la taille et à l’endroit demandés
est refusée, avec la taille et les endroits où elle tient. Une photo qui ne
peut pas être traitée est signalée avec la raison, et les autres sont traitées.
Code de sortie&#xa0;: 0 si tous les timbres ont été créés, 1 si une photo a échoué,
2 si les arguments ne sont pas utilisables.

Exemples&#xa0;:
  %1 make vacances.jpg
      écrit vacances-stamp.jpg à côté de la photo
  %1 make --jobs 2 -o timbres/ photos/*.jpg
      écrit un timbre de chaque photo du dossier photos/ dans timbres/
  %1 make --kind bleed --caption &apos;Salut de Rome&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      un timbre à fond perdu avec une légende bleu marine en bas à gauche
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Aqua clair</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Vert pâle</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Rose pâle</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Orange red</source>
        <translation>Rouge orangé</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Bleu nuit</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Couleur personnalisée</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donné plusieurs fois</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>papier inconnu «&#xa0;%1&#xa0;»&#xa0;: choisissez a4, letter, a5 ou legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count demande un nombre de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>--count et --fill ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>aucun fichier de timbre n’est donné</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 est inférieur aux %2 fichiers de timbre donnés</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>donnez soit -o SHEET.pdf, soit --printer NAME, pas les deux</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>indiquez où va la feuille&#xa0;: -o SHEET.pdf ou --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o demande le nom du fichier PDF à écrire</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer demande le nom d’une imprimante</translation>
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
        <translation>Usage&#xa0;: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...
        quoralis sheet [OPTION...] --printer NAME STAMP.jpg...
Dispose des timbres sur des feuilles de papier à imprimer et à découper, chacun
à sa taille réelle (580 x 330 pixels à 300 dpi&#xa0;: 49,1 x 27,9 mm), espacés
de 2 mm, autant qu’il en tient dans la zone imprimable, la grille centrée sur
le papier. Chaque STAMP.jpg est une image JPEG de 580 x 330 pixels, comme les
timbres qu’enregistre Quoralis&#x202f;; ils sont placés dans l’ordre donné, chacun
une fois, sauf si --count ou --fill en demande davantage.

  -o, --output SHEET.pdf  écrire la feuille dans un fichier PDF (remplacé en
                          entier)
      --printer NAME      envoyer plutôt la feuille à une imprimante (lpstat -p
                          les liste)
      --paper PAPER       a4, letter, a5 ou legal&#x202f;; par défaut le papier de
                          l’imprimante, ou pour un PDF celui des paramètres
                          régionaux (A4 ou Letter)
      --count N           placer N timbres, en prenant les fichiers tour à tour
      --fill              remplir des pages entières, en prenant les fichiers
                          tour à tour
      --no-marks          omettre les traits de coupe autour de chaque timbre
  -h, --help              afficher cette aide et quitter

Une page PDF laisse une marge de 10 points (3,5 mm)&#xa0;: sur A4, 4 x 9 timbres
tiennent.

Exemples&#xa0;:
  quoralis sheet --fill -o feuille.pdf lac.jpg
  quoralis sheet --paper letter --no-marks -o deux.pdf lac.jpg collines.jpg
  quoralis sheet --count 8 --printer Office_Laser lac.jpg collines.jpg

Code de sortie&#xa0;: 0 si la feuille est écrite ou envoyée, 1 si un timbre ne
peut pas être lu ou si la feuille ne peut pas être écrite ou imprimée, 2 pour
une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Fichier %2 écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>il n’y a pas d’imprimante nommée %1</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Timbres Quoralis</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>l’imprimante %1 n’a pas accepté la feuille</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>Envoyé à l’imprimante %2&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (voir quoralis sheet --help)</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Stamps</source>
        <extracomment>The title of a PDF file of stamps, as a PDF viewer shows it.</extracomment>
        <translation>Timbres</translation>
    </message>
</context>
<context>
    <name>StampFileReader</name>
    <message>
        <source>%1 is not a stamp: it is %2 × %3 pixels, and a stamp is a JPEG picture of %4 × %5 pixels.</source>
        <translation>%1 n’est pas un timbre&#xa0;: l’image mesure %2 × %3 pixels, alors qu’un timbre est une image JPEG de %4 × %5 pixels.</translation>
    </message>
</context>
<context>
    <name>StampSheet</name>
    <message>
        <source>1 stamp of 49.1 × 27.9 mm</source>
        <translation>1 timbre de 49,1 × 27,9 mm</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>Pas un seul timbre ne tient sur le papier %1.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>La feuille n’a pas pu être imprimée.</translation>
    </message>
    <message numerus="yes">
        <source>%n stamps of 49.1 × 27.9 mm</source>
        <translation>
            <numerusform>%n timbre de 49,1 × 27,9 mm</numerusform>
            <numerusform>%n timbres de 49,1 × 27,9 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %n pages of %2</source>
        <translation>
            <numerusform>%1 sur %n page au format %2</numerusform>
            <numerusform>%1 sur %n pages au format %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>%1 existe déjà&#x202f;; --overwrite le remplace</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>-o doit nommer un dossier existant lorsque plusieurs photos sont données&#x202f;; %1 n’en est pas un</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 est l’une des photos, qu’un timbre ne remplace jamais</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 est déjà le timbre de %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>créer des timbres sans la fenêtre, plusieurs à la fois</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>disposer des timbres sur papier pour les imprimer en taille réelle</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
</context>
<context>
    <name>quoralis::TColorCombo</name>
    <message>
        <source>Custom....</source>
        <extracomment>The text of the colour list&apos;s last row, which opens the colour dialog.</extracomment>
        <translation>Personnalisée…</translation>
    </message>
</context>
<context>
    <name>quoralis::TForm1</name>
    <message>
        <source>Alt+N</source>
        <extracomment>Alt and a letter of the word on the Next button; Next, Back and Choose need three different letters.</extracomment>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <extracomment>Alt and a letter of the word on the Back button.</extracomment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <extracomment>Alt and a letter of the words on the Choose button.</extracomment>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Stamp preview</source>
        <translation>Aperçu du timbre</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Couleur de la légende</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Police de la légende</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>Fichier image JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Images bitmap (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>Fichier image HEIF (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>Fichier image AVIF (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>Fichier image PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>Fichier image WebP (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>Fichier image TIFF (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Enregistrer le timbre</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>1 caractère ne tient pas</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>La taille %1 ne tient pas</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>Le timbre a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Imprimer des timbres</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Timbres</translation>
    </message>
    <message>
        <source>One stamp</source>
        <translation>Un timbre</translation>
    </message>
    <message>
        <source>A row</source>
        <translation>Une rangée</translation>
    </message>
    <message>
        <source>A full sheet</source>
        <translation>Une feuille entière</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>Quitter Quoralis&#x202f;? Le timbre que vous créez n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>%n caractère ne tient pas</numerusform>
            <numerusform>%n caractères ne tiennent pas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quoralis::WindowMenu</name>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
