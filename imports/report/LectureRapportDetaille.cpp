// The reading side of the detailed report: the tabs' lines, the other entities' display tables
// and the per-cell queries.
#include <map>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/systeme/GestionCacheImages.h"
#include "imports/report/ImportRapportDetaille.h"
#include "imports/report/NoeudsRapport.h"
#include "school/stored/people/VltSemaineCourante.h"

namespace qv {

using namespace rapport;

// Turns a loaded report document into what the tabs show and answers their queries row by row.
// RestaurerRapport comes first: it reads the main entity, indexes the lines by number, lists the
// line numbers of the first six tabs and builds one display table per other entity. A cell query
// then goes from a row to a line number, or to a line number and an occurrence, and from there to
// the XML node, where the value is read. The lists and tables therefore hold coordinates and sort
// keys, while the cell contents stay in the document, which must live as long as the queries do.
QV_RESOURCESTRING(SRapportValeurLue, u"[ Valeur lue = \"%s\" ]")
QV_RESOURCESTRING(SRapportVide, u"<vide>")

namespace {

// Relies on the order of the enum: the six line tabs come first, so tlrExistants (5) is also the
// last index of LesLignes. A new kind of tab placed among them would shift the indexes and this
// test.
bool EstOngletLignes(TypeLigneDeRapport ATypeLigne) { return ATypeLigne <= tlrExistants; }

// The entity elements of a line: every child element carrying entite.
bool AElementPourEntite(const TNoeudXml& ALigne, StringView ANomElement, StringView AEntite) {
  // An empty ANomElement accepts any element name, so Creation_autre counts as well as Creation.
  // The presence of entite is tested before its value, which keeps the line's Champ elements out
  // even when AEntite is empty.
  for (TNoeudXml N = ALigne.PremierEnfant(); !N.EstNul(); N = N.Suivant())
    if (N.EstElement() && (ANomElement.empty() || N.Nom() == ANomElement) && N.AttributPresent(u"entite") &&
        N.Attribut(u"entite") == AEntite)
      return true;
  return false;
}

// Meant for the two tabs of other entities: every kind but tlrCreationAutre gives Modification.
// The name must be the one ConstruireAffichageAutreEntite collects, otherwise the occurrences
// stored in the tables would be counted over different elements.
String ElementDeTab(TypeLigneDeRapport ATypeLigne) {
  return ATypeLigne == tlrCreationAutre ? String(u"Creation") : String(u"Modification");
}

}  // namespace

// ---- Restoring -------------------------------------------------------------------------------

void TRapportDetaille::ListerLignesPourTypeLigne(TypeLigneDeRapport ATypeLigne) {
  // Numbers are appended in document order, and that order is the row order of the tab. The tabs
  // are not exclusive: a line holding both a Creation and a Modification of the main entity, with
  // erreur 0, is listed in both.
  TypeListeInteger& Liste = LesLignes[ATypeLigne];
  for (const TNoeudXml& L : Enfants(Lecture(), u"Ligne")) {
    const String Erreur = L.Attribut(u"erreur");
    bool Present = false;
    switch (ATypeLigne) {
      case tlrCreation:
        Present = Erreur == u"0" && AElementPourEntite(L, u"Creation", NomEntite);
        break;
      case tlrCreationAvecCorrection:
        Present = Erreur == u"1" && AElementPourEntite(L, u"Creation", NomEntite);
        break;
      // Modifications and deletions are listed whatever the value of erreur, so a corrected line
      // stays in these tabs; its messages are what tells it apart.
      case tlrModification:
        Present = AElementPourEntite(L, u"Modification", NomEntite);
        break;
      case tlrSuppression:
        Present = AElementPourEntite(L, u"Suppression", NomEntite);
        break;
      // Refused and already present are defined by absence: no element of any name for the main
      // entity. A line that only created records of other entities still lands here or in
      // tlrExistants, and erreur decides which: 1 for refused, 0 for already present.
      case tlrRefus:
        Present = Erreur == u"1" && !AElementPourEntite(L, {}, NomEntite);
        break;
      case tlrExistants:
        Present = Erreur == u"0" && !AElementPourEntite(L, {}, NomEntite);
        break;
      default:
        break;
    }
    // The number is kept, not the node, and LigneDeNumero finds the node again later. When two
    // lines share a number, both rows lead to the first of them.
    if (Present) Liste.Ajouter(EntierRapport(L.Attribut(u"numero")));
  }
}

// Works in two steps: it groups the elements by entity and by line, then builds one table per
// entity from its groups. Grouping first avoids going through all the lines again for each entity.
void TRapportDetaille::ConstruireAffichageAutreEntite(Boolean ACreation) {
  const String T = ACreation ? u"Creation" : u"Modification";
  TypeListeString& Noms = ACreation ? EntitesAutre : EntitesModif;
  auto& Tables = ACreation ? LesAutresCrees : LesAutresModifies;
  // One pass over the lines: each other entity's elements, line by line, in document order.
  struct TLigneEntite {
    // The elements of one entity within one line; their position in Elements gives the occurrence
    // number.
    Integer Numero;
    std::vector<TNoeudXml> Elements;
  };
  // Keeps the entities in order of first appearance, which the map, sorted by name, would lose.
  // This order becomes that of EntitesAutre or EntitesModif, and so the row order of those tabs.
  std::vector<String> Ordre;
  std::map<String, std::vector<TLigneEntite>> ParEntite;
  for (const TNoeudXml& L : Enfants(Lecture(), u"Ligne")) {
    for (const TNoeudXml& E : Enfants(L, T)) {
      const String X = E.Attribut(u"entite");
      // The main entity has its own tabs and never gets a display table.
      if (X == NomEntite) continue;
      auto [I, Nouveau] = ParEntite.try_emplace(X);
      if (Nouveau) Ordre.push_back(X);
      // A new group starts when the parent line changes. The parent node is compared rather than
      // the number, so two lines with the same number stay apart. Reading front() needs a
      // non-empty group, which holds because each new group receives its first element just below.
      if (I->second.empty() || I->second.back().Elements.front().Parent() != L)
        I->second.push_back({EntierRapport(L.Attribut(u"numero")), {}});
      I->second.back().Elements.push_back(E);
    }
  }
  for (const String& X : Ordre) {
    // Tested before the name is added, so that a repeated restore stops here without listing the
    // entity twice.
    if (Tables.count(X)) throw EExceptionImportExport(u"Entité déjà restaurée : " + X);
    Noms.Ajouter(X);
    auto Table = std::make_unique<TAffichageRapport>();
    for (const TLigneEntite& LE : ParEntite[X]) {
      const Integer N = LE.Numero;
      const std::vector<TNoeudXml>& Elements = LE.Elements;
      for (size_t K = 0; K < Elements.size(); ++K) {
        const TNoeudXml& E = Elements[K];
        // A missing niveau counts as 0, a flat record. Levels 0 and 1 start visible; deeper rows
        // start hidden under their link rows.
        const Integer Niveau = E.AttributPresent(u"niveau") ? EntierRapport(E.Attribut(u"niveau")) : 0;
        const std::vector<TNoeudXml> Liens = Enfants(E, u"Lien");
        TypeAffichageRapport Ligne{};
        Ligne.Niveau = Niveau;
        // Marks a row that stands for a real entity element. The link rows built below leave it
        // unset, and GetValeurLigneColonne uses it to choose between a field value and the link
        // text.
        Ligne.EstCree = true;
        Ligne.Visible = Niveau <= 1;
        Ligne.NumeroLigne = N;
        // Counted from 1 among the elements of the same name and entity in the line, exactly as
        // ElementAutreEntite counts them. With Creation elements for A, B, A, the two A rows get 1
        // and 2.
        Ligne.Occurence = static_cast<Integer>(K) + 1;
        // The sort key: the first level - 1 links, the sort values, then the fields' values.
        for (Integer J = 0; J + 1 < Niveau && J < static_cast<Integer>(Liens.size()); ++J)
          Ligne.ValeurTriChaine += Liens[static_cast<size_t>(J)].Texte();
        // For example, level 3 with links "A", "B", "C", one Tri "07" and one field value "x"
        // gives the key "AB07x": only the first two links take part.
        for (const TNoeudXml& Tri : Enfants(E, u"Tri")) Ligne.ValeurTriChaine += Tri.Texte();
        for (const TNoeudXml& C : Enfants(E, u"Champ")) Ligne.ValeurTriChaine += C.Attribut(u"Valeur");
        if (Niveau > 1) {
          // One parent row per link above the record's own level: a level 3 record gives rows of
          // levels 1 and 2 from its first two links. A link without text gives no row. The parents
          // are handed to the table before the record itself, outermost first.
          for (Integer J = 1; J < Niveau && J <= static_cast<Integer>(Liens.size()); ++J) {
            const String Texte = Liens[static_cast<size_t>(J - 1)].Texte();
            if (Texte.empty()) continue;
            TypeAffichageRapport Lien{};
            Lien.Niveau = J;
            // Only the outermost parents are visible at the start.
            Lien.Visible = J == 1;
            Lien.NumeroLigne = N;
            Lien.Occurence = Ligne.Occurence;
            // Serves as the sort key and also as the text the row shows in its cells.
            Lien.ValeurTriChaine = Texte;
            Lien.NombreFils = 1;
            Table->AjouterOuIncrementer(Lien);
          }
          const TNoeudXml Tri = Enfant(E, u"Tri");
          // Taken from the first Tri only, and only for records below level 1; 0 stands for no
          // colour.
          Ligne.CouleurTri = Tri.AttributPresent(u"couleur") ? EntierRapport(Tri.Attribut(u"couleur")) : 0;
        }
        Table->Ajouter(Ligne);
      }
    }
    Tables.emplace(X, std::move(Table));
  }
}

// The main entity must be read first, since the tabs and the tables both compare against it. Call
// it once per object: the index is emptied here, but the six lists are only appended to.
void TRapportDetaille::RestaurerRapport() {
  NomEntite = GetEntitePrincipale();
  FLignesParNumero.clear();
  // emplace keeps the first line of each number and ignores later ones.
  for (const TNoeudXml& L : Enfants(Lecture(), u"Ligne")) FLignesParNumero.emplace(EntierRapport(L.Attribut(u"numero")), L);
  for (Integer T = tlrCreation; T <= tlrExistants; ++T) ListerLignesPourTypeLigne(static_cast<TypeLigneDeRapport>(T));
  ConstruireAffichageAutreEntite(true);
  ConstruireAffichageAutreEntite(false);
}

// ---- Rows and names --------------------------------------------------------------------------

TAffichageRapport* TRapportDetaille::TableAutre(TypeLigneDeRapport ATypeLigne, const String& AEntite) const {
  // Every kind but tlrCreationAutre reads the modified entities. The map keeps ownership of the
  // table returned; an unknown entity gives null, which the callers test.
  const auto& Tables = ATypeLigne == tlrCreationAutre ? LesAutresCrees : LesAutresModifies;
  const auto I = Tables.find(AEntite);
  return I == Tables.end() ? nullptr : I->second.get();
}

Integer TRapportDetaille::GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne) const {
  // The test also protects the index: LesLignes has six entries, and the two kinds for other
  // entities would fall outside it.
  return EstOngletLignes(ATypeLigne) ? LesLignes[ATypeLigne].Count() : 0;
}

Integer TRapportDetaille::GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Boolean AQueVisible) {
  // The line tabs ignore both the entity and AQueVisible. For the other two, an empty entity asks
  // how many entities there are, and a name asks for the size of its table: visible rows, which
  // change with unfolding, or created records.
  if (EstOngletLignes(ATypeLigne)) return LesLignes[ATypeLigne].Count();
  if (AEntite.empty()) return (ATypeLigne == tlrCreationAutre ? EntitesAutre : EntitesModif).Count();
  TAffichageRapport* Table = TableAutre(ATypeLigne, AEntite);
  if (!Table) return 0;
  return AQueVisible ? Table->NombreVisibles() : Table->NombreEntitesCreees();
}

String TRapportDetaille::GetNomAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, Integer ALigne) const {
  const TypeListeString& Noms = ATypeLigne == tlrCreationAutre ? EntitesAutre : EntitesModif;
  // A position outside the list gives an empty name, so GetQuantiteAutreEntiteLigne normally finds
  // no table for it and answers 0.
  return ALigne >= 0 && ALigne < Noms.Count() ? Noms.GetElement(ALigne) : String();
}

Integer TRapportDetaille::GetQuantiteAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, Integer ALigne) const {
  const TAffichageRapport* Table = TableAutre(ATypeLigne, GetNomAutreEntiteLigne(ATypeLigne, ALigne));
  return Table ? Table->NombreEntitesCreees() : 0;
}

Boolean TRapportDetaille::AvecDeploiementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite) const {
  const TAffichageRapport* Table = TableAutre(ATypeLigne, AEntite);
  return Table && Table->AvecDeploiement();
}

Boolean TRapportDetaille::GetElementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne,
                                                TypeAffichageRapport& AArticle) {
  // Cleared before any return, so a caller that ignores a false result does not read the previous
  // row.
  AArticle = TypeAffichageRapport{};
  if (EstOngletLignes(ATypeLigne)) return false;
  TAffichageRapport* Table = TableAutre(ATypeLigne, AEntite);
  // The rank counts visible rows only, so the same rank can mean another row after a fold or
  // unfold. Fetch the row again rather than keeping its rank.
  return Table && Table->GetElementVisible(ALigne, AArticle);
}

void TRapportDetaille::DeployerAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne) {
  if (EstOngletLignes(ATypeLigne)) return;
  TAffichageRapport* Table = TableAutre(ATypeLigne, AEntite);
  // Toggles one row, whereas DeployerAutreEntite puts the whole table in the state asked for.
  // Tables without levels are left alone by both.
  if (Table && Table->AvecDeploiement()) Table->BasculerDeploiement(ALigne);
}

void TRapportDetaille::DeployerAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite, Boolean ADeployer) {
  if (EstOngletLignes(ATypeLigne)) return;
  TAffichageRapport* Table = TableAutre(ATypeLigne, AEntite);
  if (Table && Table->AvecDeploiement()) Table->DeployerTout(ADeployer);
}

// ---- Columns ---------------------------------------------------------------------------------

TypeListeString TRapportDetaille::ListeColonnesEntitePrincipale() const {
  // The columns come from the fields of the first line, so a field found only in later lines gets
  // no column. A report without lines falls back on the mapping, the Associations without nom, and
  // returns source column numbers instead of field names; GetLibelleColonne accepts either.
  TypeListeString R;
  const TNoeudXml Premiere = Enfant(Lecture(), u"Ligne");
  if (Premiere.EstNul()) {
    for (const TNoeudXml& A : Enfants(Racine(), u"Associations"))
      if (!A.AttributPresent(u"nom"))
        for (const TNoeudXml& C : Enfants(A, u"Champ")) R.Ajouter(C.Attribut(u"numero"));
  } else {
    for (const TNoeudXml& C : Enfants(Premiere, u"Champ")) R.Ajouter(C.Attribut(u"nom"));
  }
  return R;
}

TypeListeString TRapportDetaille::ListeColonnesEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite) const {
  TypeListeString R;
  const TNoeudXml A = EnfantAvecAttribut(Racine(), u"Associations", u"nom", AEntite);
  if (!A.EstNul()) {
    for (const TNoeudXml& C : Enfants(A, u"Champ")) R.Ajouter(TexteEnfant(C, u"Nom"));
    return R;
  }
  // Without declared fields for the entity, the first of its elements found in the lines decides
  // the columns, and later elements add none.
  const String T = ElementDeTab(ATypeLigne);
  for (const TNoeudXml& L : Enfants(Lecture(), u"Ligne")) {
    const TNoeudXml E = EnfantAvecAttribut(L, T, u"entite", AEntite);
    if (E.EstNul()) continue;
    for (const TNoeudXml& C : Enfants(E, u"Champ")) R.Ajouter(C.Attribut(u"nom"));
    break;
  }
  return R;
}

String TRapportDetaille::GetLibelleColonne(const String& ANomColonne) const {
  // Names are searched through all the associations before any number is tried, so a field whose
  // name looks like a number wins over the source column of that number. With no match, the name
  // itself serves as the label.
  const std::vector<TNoeudXml> Associations = Enfants(Racine(), u"Associations");
  for (const TNoeudXml& A : Associations) {
    const TNoeudXml C = EnfantAvecTexte(A, u"Champ", u"Nom", ANomColonne);
    if (!C.EstNul()) return TexteEnfant(C, u"Libelle");
  }
  for (const TNoeudXml& A : Associations) {
    const TNoeudXml C = EnfantAvecAttribut(A, u"Champ", u"numero", ANomColonne);
    if (!C.EstNul()) return TexteEnfant(C, u"Libelle");
  }
  return ANomColonne;
}

// ---- Cells -----------------------------------------------------------------------------------

TNoeudXml TRapportDetaille::LigneDeNumero(Integer ANumero) const {
  // Gives a null node for an unknown number. LigneDeRang and ChampDeLigne pass null nodes on
  // without testing them, so the node helpers they use must keep accepting one.
  const auto I = FLignesParNumero.find(ANumero);
  return I == FLignesParNumero.end() ? TNoeudXml() : I->second;
}

TNoeudXml TRapportDetaille::LigneDeRang(TypeLigneDeRapport ATypeLigne, Integer ALigne) const {
  if (!EstOngletLignes(ATypeLigne)) return {};
  const TypeListeInteger& Liste = LesLignes[ATypeLigne];
  // Rows count from 1 and the list from 0: row 3 reads element 2, and row 0 or a row past the end
  // gives a null node.
  if (ALigne < 1 || ALigne > Liste.Count()) return {};
  return LigneDeNumero(Liste.GetElement(ALigne - 1));
}

TNoeudXml TRapportDetaille::ChampDeLigne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const {
  return EnfantAvecAttribut(LigneDeRang(ATypeLigne, ALigne), u"Champ", u"nom", ANomColonne);
}

TNoeudXml TRapportDetaille::ElementAutreEntite(const String& AElement, const String& AEntite, Integer ANumeroLigne,
                                               Integer AOccurence) const {
  Integer K = 0;
  // K only advances on elements of the wanted entity, because the name is compared first. For A,
  // B, A and occurrence 2 of A, K goes to 1, skips B, then reaches 2 on the third element.
  for (const TNoeudXml& E : Enfants(LigneDeNumero(ANumeroLigne), AElement))
    if (E.Attribut(u"entite") == AEntite && ++K == AOccurence) return E;
  return {};
}

TypeListeString TRapportDetaille::AliasColonne(const String& AEntite, const String& AColonne) const {
  // The other names under which an element may carry this column; the value and modification
  // queries try them after the column's own name.
  TypeListeString R;
  const TNoeudXml A = EnfantAvecAttribut(Racine(), u"Associations", u"nom", AEntite);
  for (const TNoeudXml& X : Enfants(EnfantAvecTexte(A, u"Champ", u"Nom", AColonne), u"Alias")) R.Ajouter(X.Texte());
  return R;
}

String TRapportDetaille::ChercherValeurAutreEntite(const String& AElement, const String& AEntite, Integer ANumeroLigne,
                                                   Integer AOccurence, const String& AColonne) const {
  const TNoeudXml E = ElementAutreEntite(AElement, AEntite, ANumeroLigne, AOccurence);
  const TNoeudXml L = LigneDeNumero(ANumeroLigne);
  // A field written without Valeur takes the value read on the source line under the same name.
  // Presence is what counts: an empty Valeur is a real empty value and is returned as such.
  const auto ValeurDe = [&](const TNoeudXml& C, const String& ANom) {
    if (C.AttributPresent(u"Valeur")) return C.Attribut(u"Valeur");
    return EnfantAvecAttribut(L, u"Champ", u"nom", ANom).Attribut(u"Valeur");
  };
  const TNoeudXml C = EnfantAvecAttribut(E, u"Champ", u"nom", AColonne);
  if (!C.EstNul()) return ValeurDe(C, AColonne);
  const TypeListeString Alias = AliasColonne(AEntite, AColonne);
  // The first alias present in the element wins, even if its value is empty. The alias, not the
  // column asked for, is then used to look in the line.
  for (Integer I = 0; I < Alias.Count(); ++I) {
    const String A = Alias.GetElement(I);
    const TNoeudXml CA = EnfantAvecAttribut(E, u"Champ", u"nom", A);
    if (!CA.EstNul()) return ValeurDe(CA, A);
  }
  return {};
}

String TRapportDetaille::GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne,
                                               const String& ANomColonne) {
  // Gives the value as read from the source; a correction is obtained separately from
  // GetValeurCorrigeeLigneColonne.
  if (EstOngletLignes(ATypeLigne)) return ChampDeLigne(ATypeLigne, ALigne, ANomColonne).Attribut(u"Valeur");
  TypeAffichageRapport A;
  if (!GetElementAutreEntite(ATypeLigne, AEntite, ALigne, A)) return {};
  // A parent row has no fields of its own, so it answers its link text whatever the column.
  if (!A.EstCree) return A.ValeurTriChaine;
  return ChercherValeurAutreEntite(ElementDeTab(ATypeLigne), AEntite, A.NumeroLigne, A.Occurence, ANomColonne);
}

String TRapportDetaille::GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) {
  // Useful for the six line tabs: the main entity has no display table, so the other two kinds
  // give an empty value here.
  return GetValeurLigneColonne(ATypeLigne, NomEntite, ALigne, ANomColonne);
}

TRef<TGraphique> TRapportDetaille::GetIconeLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                        const String& ANomColonne) const {
  const TNoeudXml C = ChampDeLigne(ATypeLigne, ALigne, ANomColonne);
  const String Icone = C.Attribut(u"Icone");
  if (Icone.empty()) return {};
  // Without an image cache the cell simply has no icon.
  const TRef<IGestionCacheImages> Cache = GetGestionCacheImages();
  return Cache ? Cache->GetImage(nullptr, Icone, false) : TRef<TGraphique>();
}

String TRapportDetaille::GetHintLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const {
  return ChampDeLigne(ATypeLigne, ALigne, ANomColonne).Attribut(u"Hint");
}

String TRapportDetaille::GetValeurCorrigeeLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                       const String& ANomColonne) const {
  const TNoeudXml K = Enfant(ChampDeLigne(ATypeLigne, ALigne, ANomColonne), u"Corrigee");
  if (K.EstNul()) return {};
  const String T = K.Texte();
  // A value corrected to blank shows the "empty" text, which sets it apart from the empty result
  // of a cell with no correction.
  return EstBlanc(T) ? Texte(SRapportVide) : T;
}

namespace {
// The first and last line tabs hold only lines with erreur 0, so they are left out. Deletions can
// carry messages but, unlike the other three, no corrections.
bool OngletMessages(TypeLigneDeRapport ATypeLigne) {
  return ATypeLigne == tlrCreationAvecCorrection || ATypeLigne == tlrModification || ATypeLigne == tlrSuppression ||
         ATypeLigne == tlrRefus;
}
bool OngletCorrections(TypeLigneDeRapport ATypeLigne) {
  return ATypeLigne == tlrCreationAvecCorrection || ATypeLigne == tlrModification || ATypeLigne == tlrRefus;
}
}  // namespace

Boolean TRapportDetaille::ExisteMessageLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                    const String& ANomColonne) const {
  return GetMessageLigneColonne(ATypeLigne, ALigne, ANomColonne).Count() > 0;
}

TypeListeString TRapportDetaille::GetMessageLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                         const String& ANomColonne) const {
  TypeListeString R;
  if (!OngletMessages(ATypeLigne)) return R;
  const TNoeudXml L = LigneDeRang(ATypeLigne, ALigne);
  if (L.EstNul()) return R;
  // The message of the line comes first and is repeated for every column; the field's own message
  // follows. Blank ones are skipped, so a cell has zero, one or two messages.
  const String DeLigne = TexteEnfant(L, u"Erreur");
  if (!EstBlanc(DeLigne)) R.Ajouter(DeLigne);
  const String DuChamp = TexteEnfant(EnfantAvecAttribut(L, u"Champ", u"nom", ANomColonne), u"Erreur");
  if (!EstBlanc(DuChamp)) R.Ajouter(DuChamp);
  return R;
}

String TRapportDetaille::GetMessageValeurLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                      const String& ANomColonne) const {
  if (!OngletCorrections(ATypeLigne)) return {};
  const TNoeudXml C = ChampDeLigne(ATypeLigne, ALigne, ANomColonne);
  const TNoeudXml K = Enfant(C, u"Corrigee");
  // Needs both the value read and its correction, and stays silent when they are equal. Read
  // "12,5" and corrected "12.5" gives [ Valeur lue = "12,5" ].
  if (K.EstNul() || !C.AttributPresent(u"Valeur")) return {};
  const String Valeur = C.Attribut(u"Valeur");
  if (K.Texte() == Valeur) return {};
  return Texte(SRapportValeurLue, {EstBlanc(Valeur) ? Texte(SRapportVide) : Valeur});
}

Boolean TRapportDetaille::ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                         const String& ANomColonne) const {
  if (ATypeLigne != tlrModification) return false;
  // The presence of the field in a Modification is enough here, while the overload for other
  // entities also requires its modif attribute.
  for (const TNoeudXml& M : Enfants(LigneDeRang(ATypeLigne, ALigne), u"Modification"))
    if (!EnfantAvecAttribut(M, u"Champ", u"nom", ANomColonne).EstNul()) return true;
  return false;
}

Boolean TRapportDetaille::ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne,
                                                         const String& ANomColonne) {
  if (ATypeLigne != tlrModificationAutre) return false;
  TypeAffichageRapport A;
  if (!GetElementAutreEntite(ATypeLigne, AEntite, ALigne, A)) return false;
  const TNoeudXml E = ElementAutreEntite(u"Modification", AEntite, A.NumeroLigne, A.Occurence);
  const auto Modifie = [&](const String& ANom) {
    const TNoeudXml C = EnfantAvecAttribut(E, u"Champ", u"nom", ANom);
    return !C.EstNul() && C.AttributPresent(u"modif");
  };
  // Unlike the value lookup, which stops at the first name present, this goes on through the
  // aliases until one is marked modified.
  if (Modifie(ANomColonne)) return true;
  const TypeListeString Alias = AliasColonne(AEntite, ANomColonne);
  for (Integer I = 0; I < Alias.Count(); ++I)
    if (Modifie(Alias.GetElement(I))) return true;
  return false;
}

TypeSolutionErreurImportation TRapportDetaille::GetSolutionLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                                        const String& ANomColonne) const {
  if (!OngletCorrections(ATypeLigne)) return SEI_OK;
  const TNoeudXml L = LigneDeRang(ATypeLigne, ALigne);
  if (L.EstNul()) return SEI_OK;
  // A solution on the line overrides that of the field, which is read only when the line has none.
  String S = TexteEnfant(L, u"Solution");
  if (EstBlanc(S)) S = TexteEnfant(EnfantAvecAttribut(L, u"Champ", u"nom", ANomColonne), u"Solution");
  if (EstBlanc(S)) return SEI_OK;
  const Integer V = EntierRapport(S);
  // Checked before the cast, so a stored number outside the enum, such as 9, reads as SEI_OK.
  if (V < SEI_OK || V > SEI_ImportImpossible) return SEI_OK;
  return static_cast<TypeSolutionErreurImportation>(V);
}

}  // namespace qv
