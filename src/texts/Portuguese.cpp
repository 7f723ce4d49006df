// Portuguese texts and item names.
#include "TextTables.h"

namespace plk {

// Builds the Portuguese interface texts and item names, each set as a constant object local to its
// function, created on the first call and shared by later calls. Trad::TablesFor and
// Trad::ItemNamesFor pick these functions when the language part of the device code is pt, so
// pt-BR and pt_PT both end up here. Entries are found by position alone: the index constants in
// TextTables.h say which string a screen gets, so a string moved within its table shows up in
// another place. The two functions share no state and may be called in any order.
const TextTables& PortugueseTexts() {
  // Fields must be named in the order TextTables declares them, as designated initializers
  // require. Literals with no comma between them are joined into one string, so a lost comma
  // merges two entries and shifts the rest up. The array type rejects surplus entries but fills
  // missing ones at the end with empty strings, so that slip compiles. TutoSteps lists the
  // boosters as time, life, skip, pause (indexes 3 to 6), while Tuto has life, time, pause, skip
  // (4 to 7); copying the order of one into the other would show the wrong hint.
  static const TextTables t{
      .Begin = {"Normal",
                "Multijogador",
                "Opções",
                "Créditos",
                "Sair",
                "Clássico",
                "Contra o relógio",
                "Morte súbita",
                "Suprem",
                "Local",
                "Mundial",
                "Voltar",
                "Inverso",
                "Níveis",
                "Para ganhar um troféu, vença %1$s níveis em qualquer modo de jogo",
                "Como jogar",
                "Informações",
                "Modo normal",
                "Modo inverso",
                "Você está nível: %1$s",
                "Para passar ao próximo nível, você precisa vencer %1$s níveis seguidos",
                "Seus troféus",
                "Troféu",
                "Experimente o modo inverso!",
                "Plinketo"},
      .Loose = {"Bem-vindo", "Você perdeu", "Tentar de novo?", "Seus itens para a próxima partida", "Voltar",
                "Continuar", "Jogar", "Repetir?", "Loja", "Ganhe um bônus: avalie o app!", "Sua pontuação: ",
                "Novo recorde!", " Parabéns ", "Como jogar?", "Quer nos dizer algo? Envie uma mensagem!"},
      .Tuto = {"Neste jogo, mostramos 3 imagens. Duas delas têm um tema em comum, mas a terceira não. O objetivo é "
               "tocar na imagem cujo tema é diferente do das outras duas.",
               "Seu número de toques é limitado. O número de toques permitidos aparece ao lado desta imagem, que "
               "representa uma mão.",
               "Seu tempo é limitado. Atenção: dependendo do número de níveis concluídos, o tempo para resolver o "
               "próximo enigma pode variar.",
               "Você acaba de ganhar BÔNUS de presente! Cada BÔNUS tem uma função diferente e deve ser escolhido "
               "antes de começar um nível.",
               "Este bônus dá a você uma tentativa a mais.", "Este bônus faz o tempo passar mais devagar.",
               "Este bônus permite pausar o jogo.",
               "Este bônus permite passar para o próximo nível sem resolver o nível atual.", "Como jogar"},
      .Bonus = {"Você ganhou um novo bônus!", "Obrigado", "Você ganhou um novo troféu:"},
      .MultiLoose = {"Jogar de novo", "Sair", "Você vence", "Você perde", "Pausa", "Continuar"},
      .Option = {"Música", "Som", "Vibração", "Vitórias do jogador 1: ", "Vitórias do jogador 2: ",
                 "Tentativas do jogador 1: ", "Tentativas do jogador 2: "},
      .Rate = {"Se você gosta deste jogo, reserve um momento para avaliá-lo. Obrigado pelo seu apoio!", "Avaliar",
               "Lembrar mais tarde",
               "Toque no número de estrelas que deseja dar ao jogo: 1 estrela é a pior nota e 5 estrelas, a melhor.",
               "Não, obrigado", "Mais tarde"},
      .RGPD = {"Caro usuário! Usamos o Google Admob para mostrar anúncios. Os anúncios apoiam o nosso trabalho e "
               "permitem continuar desenvolvendo este app. De acordo com o novo Regulamento Geral de Proteção de Dados "
               "da União Europeia (GDPR), precisamos do seu consentimento para mostrar anúncios personalizados para "
               "você.",
               "Sim, continuar mostrando anúncios relevantes", "Não, mostrar anúncios menos relevantes", "Vornholt", "",
               "Google Admob"},
      .Shop = {"Vida extra grátis", "Ganhe um bônus de vida", "Ganhe um bônus de tempo", "Ganhe um bônus de pausa",
               "Ganhe um bônus de pular nível", "Voltar", "Loja"},
      .Info = {"O anúncio está carregando. Aguarde alguns instantes e tente novamente. Se o anúncio não carregar, "
               "verifique sua conexão com a internet. Se a sua conexão estiver funcionando e mesmo assim não der "
               "certo, não há mais anúncios por hoje: tente novamente amanhã.",
               "Código e gráficos de Vornholt. As imagens vêm de bibliotecas de imagens livres e gratuitas: Noto "
               "Emoji, Twemoji, OpenMoji, Fluent Emoji (planos e em 3D), IconPark, Emoji One, Streamline, Firefox OS "
               "Emoji, Game Icons, Health Icons, os carimbos do Tux Paint e a Open Clip Art Library, além de "
               "desenhos nossos.",
               "Voltar"},
      .TutoSteps = {"Lembre-se: para vencer, você deve tocar na imagem cujo tema não tem nada a ver com as outras "
                    "duas.",
                    "Lembre-se: neste modo de jogo, para vencer, você deve tocar nas duas imagens cujo tema não tem "
                    "nada a ver com a terceira.",
                    "Voltar",
                    "Toque no botão indicado pela mão. Este bônus faz o tempo passar mais devagar. Você terá mais "
                    "tempo para resolver cada enigma!",
                    "Toque no botão indicado pela mão. Este bônus dá a você uma tentativa a mais: você terá mais "
                    "chances de acertar e vencer.",
                    "Toque no botão indicado pela mão. Durante o jogo, você poderá usar o bônus de pular nível, que "
                    "permite passar para o próximo enigma se achar que o atual é difícil demais.",
                    "Toque no botão indicado pela mão. Durante o jogo, você poderá usar o bônus de pausa, que permite "
                    "pausar o cronômetro se achar que o enigma é difícil demais."},
      .Next = "Para começar a próxima partida, toque em Jogar",
      .HowTo = {"Como jogar", "Voltar", "Regras", "Usar bônus"},
      .ContinueVids = {"Você pode continuar de onde parou assistindo a um vídeo bônus ou desistir da partida. O que "
                       "você quer fazer?",
                       "Continuar", "Sair"},
      .TrophyMenu = {"Voltar", "Normal", "Inverso", "Clássico", "Contra o relógio", "Morte súbita", "Suprem",
                     "no modo %1$s", "jogando %1$s", "ganhe %1$s níveis"},
      .Mail = {"Mensagem do jogo: Plinketo",
               "Diga o que você acha do jogo ou quais erros encontrou, e vamos corrigi-los na próxima atualização. "
               "Somos uma equipe bem pequena e precisamos de ajuda e incentivo. Obrigado pela sua ajuda e pelo seu "
               "incentivo!\nEscreva sua mensagem aqui: "},
  };
  // The reference stays valid after the return because t is static, so Trad can hand it on without
  // copying and copy just the table a caller asks for. C++ guarantees one initialization even when
  // two threads make the first call at once. The same object serves each later call, so a change
  // for one screen has to be made on a copy, as Trad::TradRGPD does with the analytics label.
  return t;
}

// Trad::TradCat reaches this through ItemNamesFor and takes out one list by its table number: 5
// gives the vehicles, whose row 0 is carro. A list index is a grid row, so a name must keep the
// same row as its counterpart in the other languages, and a new name needs its place in each of
// them. Names are not unique keys: laranja is row 11 of table 0 and row 3 of table 9, and carro is
// also row 4 of table 8.
const ItemNameTables& PortugueseItemNames() {
  // The outer braces open the std::array and the next pair its built-in element array, so each
  // braced list inside becomes one vector. The outer length is fixed at 10, but a vector takes
  // whatever number of names it is given, so the compiler does not compare a list with
  // ITEM_TABLE_ROWS. Count by hand after an edit: the drinks in table 3 hold 10 + 7 = 17 names,
  // the value at index 3 there. A name inserted mid-list moves the ones behind it down a row; one
  // put in front of café would push café from row 2 to row 3.
  static const ItemNameTables t{{
      {"maçã",      "banana",   "pera",   "pêssego", "morango",       "framboesa", "ameixa",   "abacaxi",
       "manga",     "melancia", "limão",  "laranja", "cereja",        "abacate",   "tâmaras",  "lichia",
       "castanhas", "coco",     "amora",  "romã",    "kiwi",          "figos",     "maracujá", "groselhas",
       "uvas",      "mamão",    "pomelo", "caqui",   "figo-da-índia", "nêspera"},
      {"cenoura",   "tomate",    "pimentões",   "batatas",  "abóbora",  "repolho",   "endívia",           "feijão",
       "berinjela", "espinafre", "batata-doce", "mandioca", "rabanete", "milho",     "couve-de-bruxelas", "trigo",
       "colza",     "brócolis",  "alcachofras", "pepino",   "nabos",    "beterraba", "erva-doce",         "alface",
       "alho-poró", "aspargos",  "soja",        "tupinambo"},
      {"sanduíche",
       "lasanha",
       "sopa",
       "salada de frutas",
       "arroz com curry",
       "cuscuz marroquino",
       "salsicha",
       "quiche",
       "camarão",
       "espaguete",
       "pizza",
       "sushi",
       "bacon",
       "pernil de cordeiro",
       "queijo",
       "frango assado",
       "bife com fritas",
       "omelete",
       "costelas",
       "nuggets",
       "lagosta",
       "chili com carne",
       "samosa",
       "macarrão",
       "espetinho",
       "paella",
       "salada Caesar",
       "guioza"},
      {"coquetel", "chá", "café", "água", "leite", "cerveja", "vinho", "uísque", "chocolate quente", "refrigerante",
       "cappuccino", "milkshake", "sorvete", "azeite de oliva", "xarope de bordo", "mel", "sorbet"},
      {"curry",
       "pimenta",
       "sal",
       "alho",
       "açafrão",
       "alcaçuz",
       "mostarda",
       "maionese",
       "anis",
       "baunilha",
       "açúcar",
       "canela",
       "chocolate amargo",
       "chocolate branco",
       "hortelã",
       "gergelim",
       "amendoim",
       "amêndoa",
       "avelã",
       "castanhas-de-caju",
       "pipoca",
       "picles",
       "wasabi",
       "ketchup",
       "molho de soja",
       "cogumelo",
       "nozes",
       "gengibre",
       "algas",
       "tofu",
       "cebola"},
      {"carro", "ônibus",  "trem",      "tanque",  "bicicleta",  "avião",           "submarino",   "patinete",
       "skate", "foguete", "dirigível", "trailer", "tuk-tuk",    "trator",          "escavadeira", "guindaste",
       "moto",  "kart",    "jet ski",   "barco",   "Fórmula Um", "carrinho de mão", "helicóptero", "trenó"},
      {"gato",     "cachorro", "papagaio",   "leão",      "pantera",   "tigre",    "puma",  "onça-pintada",
       "guepardo", "cavalo",   "pônei",      "tartaruga", "crocodilo", "camaleão", "burro", "canguru",
       "coala",    "abelha",   "camundongo", "rato",      "coelho",    "caribu",   "porco", "vaca",
       "galinha",  "cabra",    "ovelha",     "urso",      "cobra",     "águia"},
      {"mar",      "lago",   "montanha", "deserto", "vulcão",   "fundo do mar", "galáxia", "banquisa",
       "vilarejo", "cidade", "selva",    "campos",  "floresta", "cachoeira",    "rio",     "caverna",
       "ruínas",   "cânion", "nuvens",   "poço",    "ilhas",    "pântano",      "gêiser"},
      {"mesa",  "cadeira", "botão", "computador", "carro",   "morango", "elevador", "bolsa",    "espada",  "caneta",
       "lenço", "gato",    "ovo",   "escova",     "sapatos", "bola",    "boneca",   "telefone", "relógio", "óculos"},
      {"azul", "vermelho", "verde", "laranja", "cinza", "preto", "branco", "amarelo", "Castanho", "roxo", "rosa"},
  }};
  // Returned by reference, so looking up names builds no new vectors; TradCat copies the one list
  // it wants into its own result. The lists can be read at any time after this call, since t lives
  // until the program ends.
  return t;
}

}  // namespace plk
