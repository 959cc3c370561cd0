<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida.</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Ocorreu o erro de JPEG nº %1.</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>A extensão de arquivo de imagem (.%1) é desconhecida.</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>Só é possível modificar uma imagem que contenha um bitmap.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: it is damaged or not a %2 file.</source>
        <translation>Não foi possível ler a imagem %1: ela está danificada ou não é um arquivo %2.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>A imagem tem %1 × %2 pixels, o que é grande demais: o Quoralis aceita imagens de até %3 megapixels e %4 pixels de lado.</translation>
    </message>
    <message>
        <source>The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes pictures of up to %3 megapixels and %4 pixels a side.</source>
        <translation>A imagem %5 tem %1 × %2 pixels, o que é grande demais: o Quoralis aceita imagens de até %3 megapixels e %4 pixels de lado.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Não há memória suficiente.</translation>
    </message>
    <message>
        <source>The help document %1 could not be found. It was looked for in these folders:
%2</source>
        <translation>Não foi possível encontrar o documento de ajuda %1. Ele foi procurado nestas pastas:
%2</translation>
    </message>
    <message>
        <source>The help document %1 could not be opened: no program for PDF documents was found. Install a PDF viewer, or open the document yourself.</source>
        <translation>Não foi possível abrir o documento de ajuda %1: nenhum programa para documentos PDF foi encontrado. Instale um visualizador de PDF ou abra o documento você mesmo.</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: the library that reads it, %2, could not be loaded.</source>
        <translation>Não foi possível ler a imagem %1: a biblioteca que a lê, %2, não pôde ser carregada.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a picture file.</source>
        <translation>Não foi possível abrir %1: é uma pasta, não um arquivo de imagem.</translation>
    </message>
    <message>
        <source>The file holds far more data than its picture can use: it is damaged, or not a picture.</source>
        <translation>O arquivo contém muito mais dados do que a imagem pode usar: ele está danificado ou não é uma imagem.</translation>
    </message>
    <message>
        <source>Quoralis could not read the picture %1: an internal error occurred (%2).</source>
        <translation>O Quoralis não conseguiu ler a imagem %1: ocorreu um erro interno (%2).</translation>
    </message>
    <message>
        <source>Quoralis met an internal error (%1).</source>
        <translation>O Quoralis encontrou um erro interno (%1).</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Help</source>
        <extracomment>The Help button, drawn in capitals beside an information sign.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The Back button (to the previous step), drawn in capitals after a left arrow.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The Next button (to the next step), drawn in capitals before a right arrow.</extracomment>
        <translation>Próximo</translation>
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
        <translation>Escolher foto</translation>
    </message>
    <message>
        <source>Click to make</source>
        <extracomment>The large round button that saves the stamp, drawn in capitals above the product name.</extracomment>
        <translation>Clique para criar</translation>
    </message>
    <message>
        <source>Select the image file you wish to use</source>
        <extracomment>The instruction at the first step, in one line of ordinary letters.</extracomment>
        <translation>Selecione a imagem que deseja usar</translation>
    </message>
    <message>
        <source>Choose the kind of stamp</source>
        <extracomment>The instruction at the second step, in one line of ordinary letters.</extracomment>
        <translation>Escolha o tipo de selo</translation>
    </message>
    <message>
        <source>Enter and style your caption</source>
        <extracomment>The first line of the instruction at the third step.</extracomment>
        <translation>Digite e formate sua legenda</translation>
    </message>
    <message>
        <source>When you’re done, click ‘Click to Make Quoralis’</source>
        <extracomment>The smaller second line of the instruction at the third step; it names the Make button.</extracomment>
        <translation>Ao terminar, clique em “Clique para criar Quoralis”</translation>
    </message>
    <message>
        <source>Type your caption</source>
        <extracomment>A small label in capitals under the box where the caption is typed.</extracomment>
        <translation>Digite sua legenda</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <extracomment>A small label in capitals under the list of fonts.</extracomment>
        <translation>Escolha uma fonte</translation>
    </message>
    <message>
        <source>Choose caption colour</source>
        <extracomment>A small label in capitals under the list of caption colours.</extracomment>
        <translation>Escolha a cor da legenda</translation>
    </message>
    <message>
        <source>Type size</source>
        <extracomment>The label of the caption&apos;s size slider, written vertically one capital letter under another between a plus and a minus sign: one or two short words.</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Stamp with bleed picture</source>
        <extracomment>The option for a stamp whose photo runs out to the perforations; drawn in capitals.</extracomment>
        <translation>Selo com sangria</translation>
    </message>
    <message>
        <source>Stamp with white border</source>
        <extracomment>The option for a stamp whose photo sits inside a white border; drawn in capitals.</extracomment>
        <translation>Selo com margem branca</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Shown over the preview while a photo loads; drawn in capitals.</extracomment>
        <translation>Abrindo</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 elapsed</source>
        <translation>%1 decorridos</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, faltam cerca de %1</translation>
    </message>
</context>
<context>
    <name>CaptionState</name>
    <message>
        <source>TYPE YOUR CAPTION</source>
        <extracomment>The caption&apos;s first words, over the preview and in the caption box, until the user types the caption; in capitals.</extracomment>
        <translation>DIGITE SUA LEGENDA</translation>
    </message>
</context>
<context>
    <name>CommandCaption</name>
    <message>
        <source>a bleed stamp</source>
        <translation>um selo com sangria</translation>
    </message>
    <message>
        <source>a white-bordered stamp</source>
        <translation>um selo com margem branca</translation>
    </message>
    <message>
        <source>There is no font family named &quot;%1&quot;. &apos;fc-list : family&apos; lists those installed.</source>
        <translation>Não existe nenhuma família de fontes chamada “%1”. O comando &apos;fc-list : family&apos; lista as instaladas.</translation>
    </message>
    <message>
        <source>The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of at most %5 × %6.</source>
        <translation>A legenda não cabe: no tamanho %1 ela tem %2 × %3 pixels, e %4 comporta uma de no máximo %5 × %6.</translation>
    </message>
    <message>
        <source> It fits at size %1 or less.</source>
        <translation> Ela cabe no tamanho %1 ou menor.</translation>
    </message>
    <message>
        <source> It is too long even at the smallest size.</source>
        <translation> Ela é longa demais mesmo no menor tamanho.</translation>
    </message>
    <message>
        <source>The caption does not fit at %1,%2: at size %3 it is %4 × %5 pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.</source>
        <translation>A legenda não cabe em %1,%2: no tamanho %3 ela tem %4 × %5 pixels, então em %6 seu canto superior esquerdo pode ir de %7,%8 a %9,%10.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version não aceita nenhum outro argumento</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>only one photo can be given</source>
        <translation>só é possível indicar uma foto</translation>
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
        <translation>Transforma uma fotografia na imagem de um selo postal.

  PHOTO          uma imagem para começar (JPEG, BMP, HEIC, HEIF, AVIF,
                 PNG, WebP ou TIFF)
  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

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
&apos;%1 COMMAND --help&apos; explica melhor um comando. Por exemplo:
  %1 make holiday.jpg
  %1 make --jobs 2 -o stamps/ photos/*.jpg
  %1 make --kind bleed --caption &apos;Lembranças de Roma&apos; --colour navy \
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
        <translation>Criador de selos</translation>
    </message>
    <message>
        <source>Turn a photograph into the picture of a postage stamp</source>
        <extracomment>The menus&apos; tooltip and the software centre&apos;s one-line summary.</extracomment>
        <translation>Transforme uma fotografia na imagem de um selo postal</translation>
    </message>
    <message>
        <source>stamp</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>selo</translation>
    </message>
    <message>
        <source>postage</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>postal</translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>foto</translation>
    </message>
    <message>
        <source>caption</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>legenda</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A word a user may search the menus and the software centre for.</extracomment>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>Quoralis makes the picture of a postage stamp from one of your photographs, in three steps: choose the photo, choose the kind of stamp, and write its caption.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>O Quoralis cria a imagem de um selo postal a partir de uma das suas fotografias, em três passos: escolha a foto, escolha o tipo de selo e escreva a legenda.</translation>
    </message>
    <message>
        <source>The photo is cropped to the stamp&apos;s shape and framed by a perforated edge, inside a white border or bleeding to the perforations</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>A foto é recortada no formato do selo e emoldurada por uma borda picotada, dentro de uma margem branca ou com sangria até o picote</translation>
    </message>
    <message>
        <source>A one-line caption in any installed font, size and colour, dragged into place over a live preview</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Uma legenda de uma linha, em qualquer fonte instalada, tamanho e cor, arrastada até o lugar sobre uma pré-visualização ao vivo</translation>
    </message>
    <message>
        <source>The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at its true size of 49 by 28 millimetres</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>O selo é salvo como arquivo JPEG marcado com 300 pontos por polegada, para ser impresso no tamanho real de 49 por 28 milímetros</translation>
    </message>
    <message>
        <source>Sheets of stamps printed at their true size, on any paper, to a printer or a PDF file</source>
        <extracomment>The software centre&apos;s description, a point of its list.</extracomment>
        <translation>Folhas de selos impressas em tamanho real, em qualquer papel, numa impressora ou num arquivo PDF</translation>
    </message>
    <message>
        <source>Quoralis works offline and keeps your photos where they are: it only reads the picture you choose and writes the stamp where you tell it to.</source>
        <extracomment>The software centre&apos;s description, last paragraph.</extracomment>
        <translation>O Quoralis funciona off-line e deixa suas fotos onde estão: ele só lê a imagem que você escolhe e grava o selo onde você indicar.</translation>
    </message>
    <message>
        <source>Writing the caption over the stamp&apos;s preview</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Escrevendo a legenda sobre a pré-visualização do selo</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <source>GREETINGS FROM THE LAKE</source>
        <extracomment>The caption of the sample stamp that the help&apos;s pictures show, in capitals.</extracomment>
        <translation>LEMBRANÇAS DO LAGO</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message numerus="yes">
        <source>%n of %1 photos failed</source>
        <translation>
            <numerusform>%n de %1 fotos falhou</numerusform>
            <numerusform>%n de %1 fotos falharam</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (see quoralis make --help)</source>
        <translation>%1 (veja quoralis make --help)</translation>
    </message>
</context>
<context>
    <name>MakeOptions</name>
    <message>
        <source>no photo given</source>
        <translation>nenhuma foto indicada</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>a opção %1 não aceita valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>--kind is border or bleed, not %1</source>
        <translation>--kind é border ou bleed, não %1</translation>
    </message>
    <message>
        <source>--size is a whole number from %1 to %2, not %3</source>
        <translation>--size é um número inteiro de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>--colour is #RRGGBB or one of %1; not %2</source>
        <translation>--colour é #RRGGBB ou um destes: %1; não %2</translation>
    </message>
    <message>
        <source>--at is X,Y in the stamp&apos;s pixels, not %1</source>
        <translation>--at é X,Y em pixels do selo, não %1</translation>
    </message>
    <message>
        <source>--at takes even numbers: the caption moves in steps of two of the stamp&apos;s pixels, not %1</source>
        <translation>--at aceita números pares (a legenda se move de dois em dois pixels do selo), não %1</translation>
    </message>
    <message>
        <source>--jobs is a whole number from 1 to 256, not %1</source>
        <translation>--jobs é um número inteiro de 1 a 256, não %1</translation>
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
Cria um selo de cada foto sem a janela, idêntico byte a byte ao que a janela
cria com as mesmas escolhas.

  --kind border|bleed   um selo com margem branca (o padrão) ou a foto até o
                        picote (com sangria)
  --caption TEXT        a legenda (por padrão, nenhuma)
  --font FAMILY         a família da fonte (por padrão, a da janela, Arial)
  --size N              o tamanho, de %2 a %3, como no controle deslizante da
                        janela (padrão: %4)
  --colour NAME|#RRGGBB a cor: o nome em inglês de uma cor da lista da janela
                        (black, yellow, teal, white, navy, blue ...) ou
                        qualquer cor como #RRGGBB (por padrão, black)
  --at X,Y              o canto superior esquerdo da legenda em pixels do selo,
                        números pares (por padrão, onde a janela a coloca)
  -o, --output PATH     o arquivo do selo para uma foto, ou uma pasta existente
                        para os selos; sem esta opção, cada selo é gravado ao
                        lado da sua foto como NAME-stamp.jpg
      --overwrite       substitui arquivos de selo existentes (senão essa foto
                        falha)
  -j, --jobs N          quantas fotos são processadas ao mesmo tempo (padrão:
                        uma por núcleo)
  -q, --quiet           sem linha de progresso, só erros
  -h, --help            mostra esta ajuda e sai

Uma legenda que não cabe no selo no tamanho e no lugar pedidos é recusada,
com o tamanho e os lugares que cabem. Uma foto que não pode ser processada é
indicada com o motivo, e as outras são processadas.
Status de saída: 0 quando todos os selos foram criados, 1 quando uma foto
falhou, 2 quando os argumentos não podem ser usados.

Exemplos:
  %1 make holiday.jpg
      grava holiday-stamp.jpg ao lado da foto
  %1 make --jobs 2 -o stamps/ photos/*.jpg
      grava um selo de cada foto da pasta photos/ em stamps/
  %1 make --kind bleed --caption &apos;Lembranças de Roma&apos; --colour navy \
      --size 20 --at 60,240 rome.heic -o rome.jpg
      um selo com sangria e uma legenda azul-marinho embaixo, à esquerda
</translation>
    </message>
</context>
<context>
    <name>PaletteColors</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pêssego</translation>
    </message>
    <message>
        <source>Light aqua</source>
        <translation>Azul-água claro</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Verde-pálido</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>Pale pink</source>
        <translation>Rosa-pálido</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordô</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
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
        <translation>Vermelho-alaranjado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ameixa</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <translation>Azul-meia-noite</translation>
    </message>
    <message>
        <source>Royal blue</source>
        <translation>Azul-royal</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <extracomment>The last entry of the colour list, which opens the colour dialog.</extracomment>
        <translation>Cor personalizada</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 foi indicado mais de uma vez</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;: choose a4, letter, a5 or legal</source>
        <translation>papel desconhecido “%1”: escolha a4, letter, a5 ou legal</translation>
    </message>
    <message>
        <source>--count takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count aceita um número de 1 a %1, não “%2”</translation>
    </message>
    <message>
        <source>--count and --fill cannot be used together</source>
        <translation>--count e --fill não podem ser usados juntos</translation>
    </message>
    <message>
        <source>no stamp files are given</source>
        <translation>nenhum arquivo de selo foi indicado</translation>
    </message>
    <message>
        <source>--count %1 is fewer than the %2 stamp files given</source>
        <translation>--count %1 é menos do que os %2 arquivos de selo indicados</translation>
    </message>
    <message>
        <source>give either -o SHEET.pdf or --printer NAME, not both</source>
        <translation>indique -o SHEET.pdf ou --printer NAME, não os dois</translation>
    </message>
    <message>
        <source>say where the sheet goes: -o SHEET.pdf or --printer NAME</source>
        <translation>diga para onde vai a folha: -o SHEET.pdf ou --printer NAME</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o precisa do nome do arquivo PDF a gravar</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer precisa do nome de uma impressora</translation>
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
Dispõe selos em folhas de papel para imprimir e recortar, cada um em tamanho
real (580 x 330 pixels a 300 dpi: 49,1 x 27,9 mm), a 2 mm um do outro, tantos
quantos couberem na área imprimível, com a grade centralizada no papel. Cada
STAMP é uma imagem JPEG de 580 x 330, como os selos que o Quoralis grava;
eles são colocados na ordem dada, cada um uma vez, a menos que --count ou
--fill peça mais.

  -o, --output SHEET.pdf  grava a folha como arquivo PDF (substituído inteiro)
      --printer NAME      envia a folha para uma impressora (lpstat -p lista
                          as impressoras)
      --paper PAPER       a4, letter, a5 ou legal; por padrão, o papel da
                          impressora ou, para um PDF, o da região (A4 ou
                          Letter)
      --count N           coloca N selos, usando os arquivos em sequência
      --fill              preenche páginas inteiras, usando os arquivos em
                          sequência
      --no-marks          omite as marcas de corte em volta de cada selo
  -h, --help              mostra esta ajuda e sai

Uma página PDF deixa uma margem de 10 pontos (3,5 mm): em A4 cabem 4 x 9 selos.

Exemplos:
  quoralis sheet --fill -o sheet.pdf lake.jpg
  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg
  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg

Status de saída: 0 quando a folha é gravada ou enviada, 1 quando um selo não
pode ser lido ou a folha não pode ser gravada ou impressa, 2 para um erro de
uso.
</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Gravado em %2: %1</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>não existe nenhuma impressora chamada %1</translation>
    </message>
    <message>
        <source>Quoralis stamps</source>
        <extracomment>The name of the print job, as the printer&apos;s queue lists it.</extracomment>
        <translation>Selos do Quoralis</translation>
    </message>
    <message>
        <source>the printer %1 did not take the sheet</source>
        <translation>a impressora %1 não aceitou a folha</translation>
    </message>
    <message>
        <source>Sent %1 to the printer %2</source>
        <translation>Enviado para a impressora %2: %1</translation>
    </message>
    <message>
        <source>%1 (see quoralis sheet --help)</source>
        <translation>%1 (veja quoralis sheet --help)</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Stamps</source>
        <extracomment>The title of a PDF file of stamps, as a PDF viewer shows it.</extracomment>
        <translation>Selos</translation>
    </message>
</context>
<context>
    <name>StampFileReader</name>
    <message>
        <source>%1 is not a stamp: it is %2 × %3 pixels, and a stamp is a JPEG picture of %4 × %5 pixels.</source>
        <translation>%1 não é um selo: tem %2 × %3 pixels, e um selo é uma imagem JPEG de %4 × %5 pixels.</translation>
    </message>
</context>
<context>
    <name>StampSheet</name>
    <message>
        <source>1 stamp of 49.1 × 27.9 mm</source>
        <translation>1 selo de 49,1 × 27,9 mm</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Not even one stamp fits on the paper %1.</source>
        <translation>Nenhum selo cabe no papel %1.</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Não foi possível imprimir a folha.</translation>
    </message>
    <message numerus="yes">
        <source>%n stamps of 49.1 × 27.9 mm</source>
        <translation>
            <numerusform>%n selo de 49,1 × 27,9 mm</numerusform>
            <numerusform>%n selos de 49,1 × 27,9 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %n pages of %2</source>
        <translation>
            <numerusform>%1 em %n página de %2</numerusform>
            <numerusform>%1 em %n páginas de %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StampTargets</name>
    <message>
        <source>%1 exists; --overwrite replaces it</source>
        <translation>%1 já existe; --overwrite o substitui</translation>
    </message>
    <message>
        <source>-o must name an existing folder when several photos are given; %1 is not one</source>
        <translation>-o deve indicar uma pasta existente quando várias fotos são dadas; %1 não é uma</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>%1 is one of the photos, which a stamp never replaces</source>
        <translation>%1 é uma das fotos, e um selo nunca substitui uma foto</translation>
    </message>
    <message>
        <source>%1 is already the stamp of %2</source>
        <translation>%1 já é o selo de %2</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>make stamps without the window, many at once</source>
        <translation>cria selos sem a janela, muitos de uma vez</translation>
    </message>
    <message>
        <source>lay stamps out on paper to print at their true size</source>
        <translation>dispõe selos no papel para imprimir em tamanho real</translation>
    </message>
</context>
<context>
    <name>quoralis::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Page Setup…</source>
        <translation>Configurar página…</translation>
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
        <translation>Personalizada…</translation>
    </message>
</context>
<context>
    <name>quoralis::TForm1</name>
    <message>
        <source>Alt+N</source>
        <extracomment>Alt and a letter of the word on the Next button; Next, Back and Choose need three different letters.</extracomment>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <extracomment>Alt and a letter of the word on the Back button.</extracomment>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <extracomment>Alt and a letter of the words on the Choose button.</extracomment>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Stamp preview</source>
        <translation>Pré-visualização do selo</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Caption colour</source>
        <translation>Cor da legenda</translation>
    </message>
    <message>
        <source>Caption font</source>
        <translation>Fonte da legenda</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>Todas as imagens (%1)</translation>
    </message>
    <message>
        <source>JPEG Image File (%1)</source>
        <translation>Arquivo de imagem JPEG (%1)</translation>
    </message>
    <message>
        <source>Bitmaps (%1)</source>
        <translation>Bitmaps (%1)</translation>
    </message>
    <message>
        <source>HEIF Image File (%1)</source>
        <translation>Arquivo de imagem HEIF (%1)</translation>
    </message>
    <message>
        <source>AVIF Image File (%1)</source>
        <translation>Arquivo de imagem AVIF (%1)</translation>
    </message>
    <message>
        <source>PNG Image File (%1)</source>
        <translation>Arquivo de imagem PNG (%1)</translation>
    </message>
    <message>
        <source>WebP Image File (%1)</source>
        <translation>Arquivo de imagem WebP (%1)</translation>
    </message>
    <message>
        <source>TIFF Image File (%1)</source>
        <translation>Arquivo de imagem TIFF (%1)</translation>
    </message>
    <message>
        <source>Save your mark</source>
        <extracomment>The title of the dialog that saves the stamp.</extracomment>
        <translation>Salvar seu selo</translation>
    </message>
    <message>
        <source>1 character does not fit</source>
        <translation>1 caractere não cabe</translation>
    </message>
    <message>
        <source>Size %1 does not fit</source>
        <translation>O tamanho %1 não cabe</translation>
    </message>
    <message>
        <source>The stamp was saved as %1.</source>
        <translation>O selo foi salvo como %1.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Print stamps</source>
        <translation>Imprimir selos</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Selos</translation>
    </message>
    <message>
        <source>One stamp</source>
        <translation>Um selo</translation>
    </message>
    <message>
        <source>A row</source>
        <translation>Uma fileira</translation>
    </message>
    <message>
        <source>A full sheet</source>
        <translation>Uma folha inteira</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Quit Quoralis? The stamp you are making has not been saved.</source>
        <translation>Sair do Quoralis? O selo que você está criando não foi salvo.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message numerus="yes">
        <source>%n characters do not fit</source>
        <translation>
            <numerusform>%n caractere não cabe</numerusform>
            <numerusform>%n caracteres não cabem</numerusform>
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
        <translation>Fechar</translation>
    </message>
</context>
</TS>
