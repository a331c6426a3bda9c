// The web spaces' default settings tree and its refreshing at each load.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/TypeGenreEspace.h"
#include "core/systeme/HttpChaine.h"
#include "school/stored/communication/NetTableDor_PublicationSurInternet.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

namespace {

// Names this class as the source, both for the creations asked of the services and for the
// exceptions journalled.
constexpr const char16_t* cLieu = u"TGestionnaireArticlesInitiauxPublicationSurInternet";
// The group of the general options: a published tab under it never publishes it.
constexpr Cardinal cOngletGeneralOptionsGenerales = 32;

// Ecrire relies on this comparison to skip nodes that did not change. A field added to the node
// but left out here would make a change to that field alone go unwritten.
bool MemeNoeud(const TypePublicationSurInternet& A, const TypePublicationSurInternet& B) {
  return A.Ident == B.Ident && A.IdentPere == B.IdentPere && A.Nom == B.Nom && A.Indice == B.Indice &&
         A.TypeVariable == B.TypeVariable && A.Valeur == B.Valeur && A.ValeurParDefaut == B.ValeurParDefaut &&
         A.ValeurModifie == B.ValeurModifie && A.Rang == B.Rang && A.RangParDefaut == B.RangParDefaut &&
         A.RangModifie == B.RangModifie && A.Publie == B.Publie && A.PublieParDefaut == B.PublieParDefaut &&
         A.PublieModifie == B.PublieModifie;
}

// Indice is the number that identifies the tab among the children of its group; Rang only sets its
// place.
struct TOngletDefaut {
  Cardinal Indice;
  bool Publie;
  Cardinal Rang;
};
// In the tree a group is a node named "Onglet", just like the tabs it holds; only its place
// directly under the space's root tab makes it a group.
struct TGroupeDefaut {
  Cardinal Indice;
  bool Publie;
  Cardinal Rang;
  std::vector<TOngletDefaut> Onglets;
};
// A person's web space: its theme, its groups of tabs, then the group of the general options at
// its rank holding one tab (the client's download or the mail to the school).
struct TEspaceDefaut {
  TypeGenreEspace Espace;
  bool Publie;
  Cardinal Theme;
  std::vector<TGroupeDefaut> Groupes;
  // One more than the number of groups in each entry of the table, so the options group ranks
  // after them: the parents' seven groups give 8.
  Cardinal RangOptions;
  Cardinal OngletOptions;
};

// The nodes below a parent; a parent whose creation was refused (ident 0) gets none.
class TConstructeur {
 public:
  explicit TConstructeur(TGestionnaireArticlesInitiauxPublicationSurInternet& AGestionnaire)
      : FGestionnaire(AGestionnaire) {}

  Cardinal Racine(const String& ANom, Cardinal AIndice = 0, bool APublie = true) {
    // Calls the manager directly, because Valeur takes a parent of 0 for a refused creation and
    // would do nothing.
    return FGestionnaire.TrouverOuCreerParametre(0, ANom, APublie, TypeHttpCategorie, {}, 0, AIndice);
  }
  // Rank comes before index here, but index before rank in Valeur. Both are Cardinal, so swapped
  // arguments would compile without a warning.
  Cardinal Categorie(Cardinal APere, const String& ANom, bool APublie = true, Cardinal ARang = 0,
                     Cardinal AIndice = 0) {
    return Valeur(APere, ANom, APublie, TypeHttpCategorie, {}, AIndice, ARang);
  }
  // The tab's number goes into the node's index: siblings all bear the name "Onglet" and are told
  // apart by it.
  Cardinal Onglet(Cardinal APere, Cardinal AOnglet, bool APublie, Cardinal ARang) {
    return Categorie(APere, u"Onglet", APublie, ARang, AOnglet);
  }
  // The option's value comes before its published flag, and both are bool: true, false means an
  // option switched on in a node that is not published.
  void Booleen(Cardinal APere, const String& ANom, bool AValeur, bool APublie, Cardinal AIndice = 0) {
    Valeur(APere, ANom, APublie, TypeHttpBoolean, THttpChaine::BooleanToString(AValeur), AIndice);
  }
  void Chaine(Cardinal APere, const String& ANom, const String& AValeur, bool APublie) {
    Valeur(APere, ANom, APublie, TypeHttpString, AValeur);
  }
  void Nombre(Cardinal APere, const String& ANom, Cardinal AValeur, bool APublie) {
    Valeur(APere, ANom, APublie, TypeHttpCardinal, THttpChaine::CardinalToString(AValeur, 0));
  }
  Cardinal Valeur(Cardinal APere, const String& ANom, bool APublie, TypeHttpVariable AType, const String& AValeur,
                  Cardinal AIndice = 0, Cardinal ARang = 0) {
    // A parent of 0 would create the node at the top of the tree, so a refused parent stops its
    // whole branch here.
    if (APere == 0) return 0;
    return FGestionnaire.TrouverOuCreerParametre(APere, ANom, APublie, AType, AValeur, ARang, AIndice);
  }

 private:
  // Not owned: the manager builds this object on its own stack for the length of one
  // initialisation.
  TGestionnaireArticlesInitiauxPublicationSurInternet& FGestionnaire;
};

// The five fonts of the news tab: size, colour, alignment, styles (as a byte: bold 1, italic 2,
// underline 4).
void PolicesActualites(TConstructeur& C, Cardinal AOnglet) {
  struct TPolice {
    Cardinal Taille;
    TColor Couleur;
    TAlignment Alignement;
    Byte Style;
  };
  // TColor keeps blue in its high byte: 16711680 is FF0000 in hexadecimal, pure blue.
  constexpr TColor cBleu = 16711680;
  const TPolice Polices[] = {{14, 0, taLeftJustify, 5},
                             {10, 0, taLeftJustify, 0},
                             {8, 0, taRightJustify, 2},
                             {12, cBleu, taLeftJustify, 4},
                             {10, cBleu, taLeftJustify, 0}};
  // The five nodes share the name "Police" and differ by their index, 0 to 4. Reordering the table
  // would give a stored font the defaults of another one.
  Cardinal Indice = 0;
  for (const TPolice& P : Polices) {
    const Cardinal Police = C.Categorie(AOnglet, u"Police", true, 0, Indice++);
    C.Chaine(Police, u"Nom", u"arial", true);
    C.Nombre(Police, u"Taille", P.Taille, true);
    C.Valeur(Police, u"Couleur", true, TypeHttpColor, THttpChaine::TColorToString(P.Couleur));
    C.Valeur(Police, u"Alignement", true, TypeHttpAlignment, THttpChaine::TAlignmentToString(P.Alignement));
    TFontStyles Styles;
    // Each style's ordinal is the position of its bit: 5 is 1 + 4, so the first font is bold and
    // underlined.
    for (const TFontStyle S : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
      if (P.Style & (1 << static_cast<Integer>(S))) Styles.Inclure(S);
    C.Valeur(Police, u"Style", true, TypeHttpFontStyles, THttpChaine::TFontStylesToString(Styles));
  }
}

// These tabs hold options common to the spaces, under the root "Onglets". The tabs of the same
// numbers under each "Espace" are separate nodes, which carry the publication and the rank.
void OngletsGeneraux(TConstructeur& C, const String& AJoursOuverts, TDateTime AFinAnnee) {
  const Cardinal Onglets = C.Racine(u"Onglets");
  C.Chaine(C.Onglet(Onglets, 15, true, 0), u"LibelleBouton", u"Information", true);
  PolicesActualites(C, C.Onglet(Onglets, 8, true, 0));
  const Cardinal Menus = C.Onglet(Onglets, 10, true, 0);
  // The index keeps the two nodes apart. With the same index the second call would find the first
  // node and replace its default.
  C.Booleen(Menus, u"AvecRepas", true, false, 0);
  C.Booleen(Menus, u"AvecRepas", false, false, 1);
  for (const Cardinal Indice : {0u, 1u}) C.Valeur(Menus, u"JoursActif", false, TypeHttpEnsemble, AJoursOuverts, Indice);
  const Cardinal Absences = C.Onglet(Onglets, 19, true, 0);
  for (const char16_t* Nom :
       {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions", u"PublierHeuresManquees"})
    C.Booleen(Absences, Nom, true, false);
  const Cardinal Remplacements = C.Onglet(Onglets, 18, true, 0);
  for (const Cardinal Indice : {0u, 1u}) C.Booleen(Remplacements, u"PublierAffichage", true, true, Indice);
  for (const Cardinal Indice : {0u, 1u}) C.Booleen(Remplacements, u"AfficherNonRemplace", true, false, Indice);
  const Cardinal EmploiDuTemps = C.Onglet(Onglets, 16, true, 0);
  C.Booleen(EmploiDuTemps, u"PublierCahierDeTextes", false, false);
  C.Booleen(EmploiDuTemps, u"PublierICAL", false, true);
  const Cardinal Graphique = C.Onglet(Onglets, 38, true, 0);
  // The indexes are 0 and 3, not a range.
  for (const Cardinal Indice : {0u, 3u}) C.Booleen(Graphique, u"Graphe", true, false, Indice);
  C.Booleen(Graphique, u"PublierMoyGeneraleEleve", false, false);
  C.Booleen(Graphique, u"PublierMoyGeneraleClasse", false, false);
  const Cardinal Brevet = C.Onglet(Onglets, 34, true, 0);
  C.Booleen(Brevet, u"PublierLPC", false, false);
  // The default follows the last day of the year at each load, and a date the user has changed
  // stays as it is.
  C.Valeur(Brevet, u"DatePublicationHDA", false, TypeHttpDateTime, THttpChaine::TDateTimeToString(AFinAnnee, true));
  const Cardinal InfosPerso = C.Onglet(Onglets, 49, true, 0);
  C.Booleen(InfosPerso, u"AutoriserSaisieCoordonnees", true, false);
  C.Booleen(InfosPerso, u"AutoriserSaisieAutorisations", true, false);
}

const std::vector<TEspaceDefaut>& EspacesDefaut() {
  // Built once, at the first call. A row such as {28, true, 0} is tab 28, published, at rank 0;
  // ranks are written out and not derived from the position in the list. The first flag of a space
  // applies to the space itself, so an unpublished space can still hold published groups.
  static const std::vector<TEspaceDefaut> Espaces = {
      {Espace_Professeur,
       true,
       9,
       {{61, true, 1, {{28, true, 0}, {71, true, 1}, {75, true, 2}, {62, true, 3}, {17, true, 4}}},
        {3, true, 2, {{23, true, 0}, {12, true, 1}, {30, true, 2}}},
        {55,
         true,
         3,
         {{56, true, 0}, {65, true, 1}, {67, true, 2}, {45, true, 3}, {70, true, 4}, {51, true, 5}, {50, true, 6}}},
        {4, true, 4, {{25, true, 0}, {27, true, 1}, {13, true, 2}}},
        {57, true, 5, {{34, true, 0}, {53, true, 1}}},
        {39, true, 6, {{63, true, 0}, {44, true, 1}, {64, true, 2}}},
        {43, true, 7, {{29, true, 0}, {20, true, 2}}},
        {59, true, 8, {{16, true, 0}, {60, true, 1}}},
        {52, true, 9, {{42, true, 0}}},
        {2, true, 10, {{8, true, 1}, {9, true, 2}, {10, true, 3}, {11, true, 4}}},
        {6, true, 11, {{21, true, 0}, {49, true, 1}}}},
       12,
       33},
      {Espace_Parent,
       true,
       5,
       {{2, true, 1, {{8, true, 0}, {9, true, 1}, {10, true, 2}, {11, true, 3}}},
        {58, false, 2, {{37, false, 0}, {66, false, 1}}},
        {39,
         false,
         3,
         {{12, false, 0}, {13, false, 1}, {45, false, 2}, {34, false, 3}, {38, false, 4}, {41, false, 5}, {44, false, 6}}},
        {5, false, 4, {{16, false, 0}, {17, false, 1}, {19, false, 2}, {18, false, 3}, {20, false, 4}}},
        {40, false, 5, {{14, false, 0}, {15, false, 1}}},
        {52, false, 6, {{42, false, 0}}},
        {6, false, 7, {{21, false, 0}, {49, false, 1}, {22, false, 2}, {46, false, 3}, {36, false, 4}}}},
       8,
       54},
      {Espace_Eleve,
       false,
       21,
       {{2, true, 1, {{8, true, 0}, {9, true, 1}, {10, false, 2}, {11, false, 3}}},
        {39, true, 2, {{12, true, 0}, {13, true, 1}, {45, false, 2}, {38, false, 3}, {34, false, 4}, {41, false, 6}}},
        {5, false, 3, {{16, false, 0}, {17, false, 1}, {19, false, 2}}},
        {52, false, 4, {{42, false, 0}}},
        {6, false, 5, {{21, false, 0}, {35, false, 1}}}},
       6,
       54},
      {Espace_Entreprise,
       false,
       8,
       {{52, true, 1, {{42, true, 0}}},
        {39, true, 2, {{12, true, 0}, {13, true, 1}}},
        {5, true, 3, {{16, true, 0}, {17, true, 1}, {19, true, 2}}},
        {2, true, 4, {{8, true, 0}, {9, true, 0}, {11, true, 1}}},
        {6, false, 5, {{21, false, 0}, {49, false, 1}, {69, false, 2}}}},
       6,
       54},
      {Espace_Academie,
       false,
       10,
       {{2, true, 1, {{8, true, 0}, {9, true, 1}}},
        {5, true, 2, {{16, true, 0}, {17, true, 1}}},
        {6, true, 3, {{21, true, 0}}}},
       4,
       54},
      {Espace_Etablissement,
       true,
       4,
       {{5, true, 1, {{29, true, 0}, {16, true, 1}, {73, true, 2}, {74, true, 3}, {68, true, 4}, {72, true, 5}}},
        {55, true, 2, {{56, true, 0}, {65, true, 1}, {67, true, 2}, {45, true, 3}}},
        {2, true, 3, {{8, true, 0}, {9, true, 1}, {10, true, 2}, {11, true, 3}}},
        {6, true, 4, {{21, true, 0}, {49, true, 1}}}},
       5,
       33},
  };
  return Espaces;
}

// Builds four levels: the space, its root tab of index 0, the groups, then their tabs. Each level
// needs the ident returned by the one above.
void EspaceDePersonnes(TConstructeur& C, const TEspaceDefaut& AEspace) {
  const Cardinal Espace = C.Racine(u"Espace", static_cast<Cardinal>(AEspace.Espace), AEspace.Publie);
  C.Nombre(Espace, u"Theme", AEspace.Theme, true);
  // PublierGroupesDOnglets finds the space's tabs again through this node, by the name "Onglet"
  // and the index 0.
  const Cardinal Racine = C.Onglet(Espace, 0, true, 0);
  for (const TGroupeDefaut& G : AEspace.Groupes) {
    const Cardinal Groupe = C.Onglet(Racine, G.Indice, G.Publie, G.Rang);
    for (const TOngletDefaut& O : G.Onglets) C.Onglet(Groupe, O.Indice, O.Publie, O.Rang);
  }
  // Created unpublished, and PublierGroupesDOnglets leaves this index out, so a published tab
  // below it does not open the group.
  const Cardinal Options = C.Onglet(Racine, cOngletGeneralOptionsGenerales, false, AEspace.RangOptions);
  C.Booleen(Options, u"OngletJamaisPublie", true, true);
  const Cardinal Onglet = C.Onglet(Options, AEspace.OngletOptions, false, 0);
  if (AEspace.Espace == Espace_Academie) C.Booleen(Onglet, u"AvecParametres", true, false);
  C.Booleen(Onglet, u"OngletJamaisPublie", true, true);
  if (AEspace.Espace == Espace_Professeur) {
    C.Chaine(Onglet, u"AdresseServeur", {}, true);
    C.Chaine(Onglet, u"PortTCP", {}, true);
  }
}

}  // namespace

String TGestionnaireArticlesInitiauxPublicationSurInternet::JoursOuverts() const {
  TypeEnsembleHttp Jours;
  if (const TParametresGrille* Grille = BaseXiDor().Parametres<TParametresGrille>())
    for (Integer J = 0; J < 7; ++J) {
      const Integer I = Grille->IndiceGrilleDeJourDepuisLundi(J);
      if (I >= 0 && I < 7 && Grille->GetJoursOuvres()[static_cast<size_t>(I)])
        Jours.Inclure(static_cast<TypeElementEnsembleHttp>(J));
    }
  return THttpChaine::TypeEnsembleToString(Jours, 80);
}

// Gives a copy to work on, taken from the pending changes first, so that a second change to a node
// adds to the first instead of starting again from the table.
TypePublicationSurInternet TGestionnaireArticlesInitiauxPublicationSurInternet::Lu(Cardinal ANumero) const {
  const auto Modifie = FModifies.find(ANumero);
  return Modifie != FModifies.end() ? Modifie->second : FTable->Lire(ANumero);
}

namespace {
// The node of that number where it lies, the table's article read in place; an absent one is
// read into ATampon, as Lire reads it (and raises).
const TypePublicationSurInternet& EnPlace(const TXiPublicationSurInternet& ATable, Cardinal ANumero,
                                          TypePublicationSurInternet& ATampon) {
  // The reference points into the table's article or into ATampon. A later call with the same
  // buffer may overwrite what an earlier reference shows, so references held together need a
  // buffer each.
  if (const auto* Article = ATable.GetArticle(ANumero, gaNil)) return Article->FContenu;
  ATampon = ATable.Lire(ANumero);
  return ATampon;
}
const TypePublicationSurInternet& EnPlace(const std::map<Cardinal, TypePublicationSurInternet>& AModifies,
                                          const TXiPublicationSurInternet& ATable, Cardinal ANumero,
                                          TypePublicationSurInternet& ATampon) {
  // A pending change hides the table's article, which still has its old content until Ecrire runs.
  const auto Modifie = AModifies.find(ANumero);
  return Modifie != AModifies.end() ? Modifie->second : EnPlace(ATable, ANumero, ATampon);
}
}  // namespace

Cardinal TGestionnaireArticlesInitiauxPublicationSurInternet::TrouverOuCreerParametre(
    Cardinal AIdentPere, const String& ANom, bool APublie, TypeHttpVariable AType, const String& AValeur, Cardinal ARang,
    Cardinal AIndice) {
  // Two keys are in play: the number locates the article in the table, while the ident is what
  // children store as their parent. This method searches by the parent's ident, keeps numbers in
  // its lists and returns the node's ident.
  const Cardinal Numero = FTable->GetNumeroNoeud(AIdentPere, ANom, AIndice);
  if (Numero == 0) {
    // A new node is created at once, not queued with the changes, because its children need its
    // ident straight away.
    const Cardinal Cree = CreerParServices(cLieu, [&](IServicesConversionNet& S, TBaseXi* B) {
      return S.CreerPublicationSurInternet(B, AIdentPere, ANom, AIndice, AType, AValeur, ARang, APublie);
    });
    if (Cree == 0) return 0;
    FAGarder.push_back(Cree);
    TypePublicationSurInternet Tampon;
    return EnPlace(*FTable, Cree, Tampon).Ident;
  }
  FAGarder.push_back(Numero);
  {
    // A node that already holds what it would be given (the program's values where the user
    // changed nothing, and the program's defaults) is read in place and left out of the changes.
    TypePublicationSurInternet Tampon;
    const TypePublicationSurInternet& Actuel = EnPlace(FModifies, *FTable, Numero, Tampon);
    if (Actuel.TypeVariable == AType && Actuel.ValeurParDefaut == AValeur &&
        (Actuel.ValeurModifie || Actuel.Valeur == AValeur) && Actuel.RangParDefaut == ARang &&
        (Actuel.RangModifie || Actuel.Rang == ARang) && Actuel.PublieParDefaut == APublie &&
        (Actuel.PublieModifie || Actuel.Publie == APublie))
      return Actuel.Ident;
  }
  TypePublicationSurInternet Noeud = Lu(Numero);
  if (Noeud.TypeVariable != AType) {  // an older program's node: its value means nothing now
    Noeud.TypeVariable = AType;
    // Must come before the value is refreshed below: with the mark cleared, the new default
    // replaces the value left in the old type.
    Noeud.ValeurModifie = false;
  }
  // Defaults are refreshed in any case, live values only where the user changed nothing. If the
  // program's rank goes from 2 to 3 and the user had moved the node to 7, RangParDefaut becomes 3
  // and Rang stays 7.
  Noeud.ValeurParDefaut = AValeur;
  if (!Noeud.ValeurModifie) Noeud.Valeur = AValeur;
  Noeud.RangParDefaut = ARang;
  if (!Noeud.RangModifie) Noeud.Rang = ARang;
  Noeud.PublieParDefaut = APublie;
  if (!Noeud.PublieModifie) Noeud.Publie = APublie;
  // Read before the node is moved into the changes.
  const Cardinal Ident = Noeud.Ident;
  FModifies.insert_or_assign(Numero, std::move(Noeud));
  return Ident;
}

namespace {
// The tabs below a space's root tab, as GetListeNumerosDescendants finds them (the nodes named
// "Onglet" at any depth), in another order: read from the children of each parent, gathered once
// from the table's articles, without the index of the children's order.
class TOngletsDescendants {
 public:
  explicit TOngletsDescendants(const TXiPublicationSurInternet& ATable) : FTable(ATable) {
    // One pass files each article's number under its parent's ident. The result is a snapshot: it
    // must be taken once the tree's nodes exist, as one created later would be missing.
    for (const Cardinal N : ATable.ListeNumeros())
      if (const auto* Article = ATable.GetArticle(N, gaNil)) FEnfants[Article->FContenu.IdentPere].push_back(N);
  }

  // Walks down with an explicit stack instead of recursion. The stack and the map's keys are
  // idents, the result is made of article numbers.
  TCardinalDynArray De(Cardinal ARacine) const {
    TCardinalDynArray R;
    // Idents already met are not followed again, so parents that loop back on each other cannot
    // make the walk endless.
    std::unordered_set<Cardinal> Vus{ARacine};
    std::vector<Cardinal> AParcourir{ARacine};
    while (!AParcourir.empty()) {
      const auto Enfants = FEnfants.find(AParcourir.back());
      AParcourir.pop_back();
      if (Enfants == FEnfants.end()) continue;
      for (const Cardinal N : Enfants->second) {
        const TypePublicationSurInternet& P = FTable.GetArticle(N, gaException)->FContenu;
        // The name only decides what is listed. The children of a node with another name are still
        // visited, so a tab lying below one is found too.
        if (StringView(P.Nom) == u"Onglet") R.push_back(N);
        // Ident 0 is the parent of the top nodes; following it would bring in the tabs of the
        // whole tree.
        if (P.Ident != 0 && Vus.insert(P.Ident).second) AParcourir.push_back(P.Ident);
      }
    }
    return R;
  }

 private:
  const TXiPublicationSurInternet& FTable;
  std::unordered_map<Cardinal, std::vector<Cardinal>> FEnfants;
};
}  // namespace

// Opens an unpublished group when one of its tabs is published. In the parents' space, group 39
// and its tab 12 are unpublished by default: if the user publishes tab 12, group 39 is published
// here, otherwise the tab would sit in a closed group.
void TGestionnaireArticlesInitiauxPublicationSurInternet::PublierGroupesDOnglets() {
  const TypeListeEspaces Espaces = TTypeGenreEspace::GetListeEspaces(false, false);
  // Gathered the first time a space needs it, then reused for the others; publishing a group
  // changes no parent, so it stays valid.
  std::optional<TOngletsDescendants> Descendants;
  for (Integer E = 0; E <= TypeListeEspaces::Maximum; ++E) {
    if (!Espaces.Contient(static_cast<TypeGenreEspace>(E))) continue;
    // These searches in the table see the whole tree, since new nodes are created at once and only
    // changes to existing ones wait.
    const Cardinal Espace = FTable->GetIdentCategorie(0, u"Espace", static_cast<Cardinal>(E));
    const Cardinal Racine = Espace ? FTable->GetIdentCategorie(Espace, u"Onglet", 0) : 0;
    if (Racine == 0) continue;
    // A group published below changes only the published flag of a group of tabs, which a later
    // tab reads as its own (the group among the tabs) or as its parent's, where publishing it
    // again changes nothing: the tabs' order changes nothing either, unless a group published
    // makes the root's group of index 0 published too (a root not published, with such a
    // group). Only then are the tabs taken in the order of the index.
    const bool DansLOrdre = FTable->GetNumeroNoeud(Racine, u"Onglet", 0) != 0;
    if (!DansLOrdre && !Descendants) Descendants.emplace(*FTable);
    const TCardinalDynArray Onglets =
        DansLOrdre ? FTable->GetListeNumerosDescendants(Racine, u"Onglet", 0) : Descendants->De(Racine);
    // The tab and its parent are read where they lie (a changed one in the changes).
    TypePublicationSurInternet TamponOnglet, TamponPere;
    for (const Cardinal N : Onglets) {
      // Must read the pending changes: the flag may have just been reset to its default by the
      // construction of the tree.
      const TypePublicationSurInternet& Onglet = EnPlace(FModifies, *FTable, N, TamponOnglet);
      // The tab knows its parent by ident, but the table and the changes are read by number.
      const Cardinal NumeroPere = FTable->GetNumeroNoeud(Onglet.IdentPere, {}, 0);
      if (!Onglet.Publie || NumeroPere == 0) continue;
      const TypePublicationSurInternet& Pere = EnPlace(FModifies, *FTable, NumeroPere, TamponPere);
      if (Pere.Publie || Pere.Indice == cOngletGeneralOptionsGenerales) continue;
      // The group is looked up directly under the root by its parent's index. For a tab that is
      // itself a group the parent is the root, of index 0, and without a group of that index there
      // is nothing to publish.
      const Cardinal NumeroGroupe = FTable->GetNumeroNoeud(Racine, u"Onglet", Pere.Indice);
      if (NumeroGroupe == 0) continue;
      TypePublicationSurInternet Groupe = Lu(NumeroGroupe);
      Groupe.Publie = true;
      // Left unmarked, the flag stays the program's: the next load puts it back to its default,
      // then this pass publishes the group again if a tab still requires it. The group thus closes
      // by itself once its last published tab is withdrawn.
      Groupe.PublieModifie = false;
      FModifies.insert_or_assign(NumeroGroupe, std::move(Groupe));
    }
  }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::Ecrire() {
  TypePublicationSurInternet Tampon;
  for (const auto& [Numero, Noeud] : FModifies) {
    // A node may have been changed and then brought back to its stored content, as a group reset
    // to unpublished and published again in the same load; writing it would be needless.
    if (MemeNoeud(Noeud, EnPlace(*FTable, Numero, Tampon))) continue;
    // The try is inside the loop so that one refused change is journalled and the others are still
    // written.
    try {
      FTable->Modifier(Numero, Noeud);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(cLieu);
    }
  }
}

// Runs in a fixed order: create or refresh the nodes, open the groups, write the changes, then
// count what lies outside the tree. Opening the groups needs the refreshed flags, and writing
// earlier would lose the groups it publishes.
void TGestionnaireArticlesInitiauxPublicationSurInternet::InitialiserArticlesPredefinis(bool ALectureSeule) {
  FTable = BaseXiDor().Table<TXiPublicationSurInternet>();
  // In read-only mode FTable is set but nothing is created or changed.
  if (ALectureSeule || !FTable) return;
  // Both are members and would otherwise carry the numbers and changes of an earlier load into
  // this one.
  FAGarder.clear();
  FModifies.clear();
  const TParametresAnnee* Annee = BaseXiDor().Parametres<TParametresAnnee>();
  TConstructeur C(*this);
  const Cardinal EnvoiEmail = C.Categorie(C.Racine(u"Divers"), u"EnvoiEmail");
  C.Chaine(EnvoiEmail, u"Webmaster", {}, true);
  C.Chaine(EnvoiEmail, u"Secretariat", {}, true);
  // Without the year's parameters the closing date falls back to the zero date.
  OngletsGeneraux(C, JoursOuverts(), Annee ? Annee->GetDerniereDate() : TDateTime(0));
  // The common space gets only its top node. Having no root tab, it is passed over by
  // PublierGroupesDOnglets, and so are the mobile spaces created below.
  C.Racine(u"Espace", static_cast<Cardinal>(Espace_Commun));
  for (const TEspaceDefaut& E : EspacesDefaut()) EspaceDePersonnes(C, E);
  for (const TypeGenreEspace E : {Mobile_Eleve, Mobile_Parent, Mobile_Professeur})
    C.Racine(u"Espace", static_cast<Cardinal>(E), false);
  PublierGroupesDOnglets();
  Ecrire();
  // binary_search needs sorted numbers; a number present twice does no harm.
  std::sort(FAGarder.begin(), FAGarder.end());
  Integer HorsArbre = 0;
  // Nodes the default tree did not ask for are counted and reported, and stay in the table.
  for (const Cardinal N : FTable->ListeNumeros())
    if (!std::binary_search(FAGarder.begin(), FAGarder.end(), N)) ++HorsArbre;
  if (HorsArbre > 0)
    AjouterEvenementSiPublie(u"Base", u"Information",
                             u"Paramètres de publication hors de l'arborescence par défaut conservés : " +
                                 IntToStr(HorsArbre),
                             {}, 1);
  // The changes have been written or journalled by now; dropping them lets later reads through Lu
  // see the table itself.
  FModifies.clear();
}

}  // namespace qv
