/*
 * Links the subjects, teachers, classes and groups of an imported timetable product to the records
 * of the base, and remembers each chosen pair by its texts so that a later import finds it again.
 * The predicates report whether a needed resource is still unlinked and can fill links from stored
 * pairs. AfficherCorrespondanceKrT drives the interactive path: Remplir builds the rows, an
 * IChoixCorrespondanceKrT edits them through the current row, and Valider stores the pairs and
 * then starts the import or creation. Links live in the product tables held by the import context,
 * so rows and product records must change together. Number or ident 0 stands for "none"
 * throughout.
 */
#include "imports/timetable/VltCorrespondanceKrT.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltImportProfesseursKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceClasse.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

// Both sides are trimmed and compared without case or accents, so " Élodie" and "elodie" count as
// the same text.
bool MemesTextes(StringView A, StringView B) { return !ChainesDifferentesSansCasseNiAccents(Trim(A), Trim(B)); }

// The stored texts of a product resource of each kind.
struct TTextesKrT {
  String F1, F2;
};
// The order of the two texts is part of the stored key: label then code for a subject, name then
// first name for a teacher. Swapping them would stop existing pairs from being found. Classes and
// groups have one text and leave the second empty.
TTextesKrT TextesDe(const TypeMatiereKrT& R) { return {R.LibelleKrT, R.CodeKrT}; }
TTextesKrT TextesDe(const TypeProfesseurKrT& R) { return {R.NomKrT, R.PrenomKrT}; }
TTextesKrT TextesDe(const TypeClasseKrT& R) { return {R.CodeKrT, String()}; }
TTextesKrT TextesDe(const TypeGroupeKrT& R) { return {R.NOM, String()}; }

// A subject counts as used if a course carries it or if an absence names it as replacement
// subject. The courses are read one by one until a match, while the absences are answered by one
// index lookup.
bool MatiereDansCoursOuRemplacement(const TContexteImportKrT& AContexte, Cardinal AIdent) {
  const TTablesKrT& Tables = AContexte.Tables();
  if (const TXiCoursKrT* Cours = Tables.XiCoursKrT.get()) {
    TypeParcoursXi Parcours;
    Cours->InitialiserParcours(Parcours);
    TypeCoursKrT C;
    while (Cours->SuivantEtLire(Parcours, C))
      if (C.IdentMatiereKrT == AIdent) return true;
  }
  const TXiAbsenceRessourceKrT* Absences = Tables.XiAbsenceRessourceKrT.get();
  // Ident 0 is kept out of the lookup, since absences without a replacement subject could
  // otherwise match it.
  return Absences && AIdent != 0 &&
         Absences->NumeroDeChamp(Absences->FIndexMatiereRemplacant, &TypeAbsenceRessourceKrT::IdentMatiereRemplacantKrt,
                                 static_cast<Integer>(AIdent)) != 0;
}

// The walk of the predicates over a product table in its identifier order.
template <class T, class FBesoin>
bool ResourcesSansCorrespondant(T* ATable, Cardinal T::TEnregistrement::*ALien, TypeCorrespondanceRessourceKrT AGenre,
                                bool ARemplir, FBesoin&& ABesoin) {
  // Returns true as soon as one needed record stays without a link. Without ARemplir nothing is
  // written. With it, each record that has a stored pair gets its link and the walk goes on,
  // stopping at the first that has none, so links written before that point remain.
  if (!ATable) return false;
  for (const Cardinal N : NumerosParIdent(*ATable)) {
    typename T::TEnregistrement R;
    // An existing link ends the matter before ABesoin is asked, which spares the costlier test of
    // need.
    if (!ATable->LireSiExiste(N, R) || R.*ALien != 0 || !ABesoin(N, R)) continue;
    if (!ARemplir) return true;
    const TTextesKrT Textes = TextesDe(R);
    const Cardinal Ident = IdentCorrespondanceVLT(Textes.F1, Textes.F2, AGenre);
    if (Ident == 0) return true;
    R.*ALien = Ident;
    ATable->Modifier(N, R);
  }
  return false;
}

// The numbers of a table's index in its order.
template <class T>
TCardinalDynArray NumerosDIndex(const T& ATable, TIndexComparaison_* AIndex) {
  // The numbers are copied out before the caller works on them. Remplir depends on this: it writes
  // links while going through an index ordered by those same links, and a live walk could skip or
  // repeat records.
  TCardinalDynArray Numeros;
  TypeParcoursXi Parcours;
  ATable.InitialiserParcoursIndex(AIndex, Parcours);
  while (ATable.Suivant(Parcours)) Numeros.push_back(Parcours.FNumero);
  return Numeros;
}

// Gives the sign of the order, negative, zero or positive. Accents are not folded by this
// function's own option, unlike in MemesTextes, so it serves ordering and not identity of names.
Integer ComparerTextesSansCasse(StringView A, StringView B) { return ComparerTextes(A, B, STX_SansCasse); }

// Texts shorter than three characters are returned whole: "Li" stays "Li", "Martin" becomes "Mar".
String Debut3(StringView ATexte) { return String(ATexte.substr(0, std::min<size_t>(3, ATexte.size()))); }

// The result can be null when no such table is current, so callers test it before use.
template <class T>
T* TableBase() {
  return TableCourante<T>();
}

}  // namespace

// Finds the stored pair by placing a walk at the key in the index of texts and taking the first
// record from there. That record may merely be the next one in order, so kind and both texts are
// compared again before its number is returned. 0 means no pair.
Cardinal TCorrespondance::GetArticleNumero(TypeCorrespondanceRessourceKrT AGenre, const String& ALibelle1Krt,
                                           const String& ALibelle2Krt) {
  const TXiCorrespondance* T = TableBase<TXiCorrespondance>();
  if (!T) return 0;
  TypeCorrespondance Cle{};
  // The key trimmed as the comparison below is, so that a blank the product left does not place
  // the search past the stored texts.
  Cle.Libelle1KrT = String(Trim(ALibelle1Krt));
  Cle.Libelle2KrT = String(Trim(ALibelle2Krt));
  Cle.Genre = AGenre;
  TypeParcoursXi Parcours;
  T->InitialiserParcoursSurCle(T->FIndexLibelles, Cle, 0, Parcours);
  if (!T->Suivant(Parcours)) return 0;
  const TypeCorrespondance& C = TXiCorrespondance::ArticleParcours(Parcours)->FContenu;
  return C.Genre == AGenre && MemesTextes(C.Libelle1KrT, ALibelle1Krt) && MemesTextes(C.Libelle2KrT, ALibelle2Krt)
             ? Parcours.FNumero
             : 0;
}

// Yields 0 both when no pair is stored and when the stored pair has no ident. The lookup's 0 goes
// straight to LireSiExiste, which is relied on to refuse it.
Cardinal TCorrespondance::GetIdentVLT(TypeCorrespondanceRessourceKrT AGenre, const String& ALibelle1Krt,
                                      const String& ALibelle2Krt) {
  const TXiCorrespondance* T = TableBase<TXiCorrespondance>();
  TypeCorrespondance C;
  return T && T->LireSiExiste(GetArticleNumero(AGenre, ALibelle1Krt, ALibelle2Krt), C) ? C.IdentVLT : 0;
}

// For teachers and classes the stored ident is confirmed against the base table, so a pair whose
// base record is gone counts as no correspondent. For groups and subjects the ident is returned as
// stored, without that check.
Cardinal IdentCorrespondanceVLT(const String& ALibelle1Krt, const String& ALibelle2Krt,
                                TypeCorrespondanceRessourceKrT AGenre) {
  const Cardinal Ident = TCorrespondance::GetIdentVLT(AGenre, ALibelle1Krt, ALibelle2Krt);
  if (Ident == 0) return 0;
  if (AGenre == ProfKrT) {
    const TXiProfesseur* P = TableBase<TXiProfesseur>();
    return P && P->NumeroDeIdent(Ident) != 0 ? Ident : 0;
  }
  if (AGenre == ClasseKrT) {
    const TXiClasse* C = TableBase<TXiClasse>();
    return C && C->NumeroDeIdent(Ident) != 0 ? Ident : 0;
  }
  return Ident;
}

// Subjects matter only when the import contains the courses, and then only those a course or a
// replacement uses. An import without courses therefore returns false here.
bool MatieresKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir) {
  return ResourcesSansCorrespondant(AContexte.Tables().XiMatiereKrT.get(), &TypeMatiereKrT::IdentMatiereVLT, MatiereKrT,
                                    ARemplir, [&](Cardinal, const TypeMatiereKrT& R) {
                                      return AContexte.Contient(I_KRT_Cours) &&
                                             MatiereDansCoursOuRemplacement(AContexte, R.Ident);
                                    });
}

// The need is decided by ProfesseurKrTACorrespondre, the same rule Remplir uses to list teachers,
// so this answer and the screen's rows agree.
bool ProfesseursKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir) {
  return ResourcesSansCorrespondant(AContexte.Tables().XiProfesseurKrT.get(), &TypeProfesseurKrT::IdentProfesseurVLT,
                                    ProfKrT, ARemplir, [&](Cardinal N, const TypeProfesseurKrT&) {
                                      return ProfesseurKrTACorrespondre(AContexte, N);
                                    });
}

bool ClassesKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir) {
  return ResourcesSansCorrespondant(AContexte.Tables().XiClasseKrT.get(), &TypeClasseKrT::IdentClasseVLT, ClasseKrT,
                                    ARemplir,
                                    [&](Cardinal N, const TypeClasseKrT&) { return AContexte.ClasseAImporter(N); });
}

// A group is needed if it is to be imported itself, or if it is flagged GAEV and its ident is
// needed as such. Remplir applies the same two conditions.
bool GroupesKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir) {
  return ResourcesSansCorrespondant(AContexte.Tables().XiGroupeKrT.get(), &TypeGroupeKrT::IdentGroupeVLT, GroupeKrT,
                                    ARemplir, [&](Cardinal N, const TypeGroupeKrT& R) {
                                      return AContexte.GroupeAImporter(N) ||
                                             (R.GAEV && AContexte.GroupeGAEVAImporter(R.Ident));
                                    });
}

// Links unlinked product teachers whose name belongs to exactly one base teacher. The name must be
// equal character for character, not just without case or accents. With a single MARTIN Paul in
// the base, product teacher MARTIN takes the first name Paul and the link; with DUPONT Anne and
// DUPONT Luc in the base, DUPONT is left alone.
void ApparierProfesseursKrTParNom(TContexteImportKrT& AContexte) {
  TXiProfesseurKrT* Produit = AContexte.Tables().XiProfesseurKrT.get();
  const TXiProfesseur* Professeurs = TableBase<TXiProfesseur>();
  const TXiCorrespondance* Correspondances = TableBase<TXiCorrespondance>();
  if (!Produit || !Professeurs) return;
  TCardinalDynArray Numeros;
  {
    // The numbers are gathered first because the main loop modifies records of this table, and
    // because DejaCorrespondant goes through the whole list again for each candidate.
    TypeParcoursXi Parcours;
    Produit->InitialiserParcours(Parcours);
    while (Produit->Suivant(Parcours)) Numeros.push_back(Parcours.FNumero);
  }
  // Whether the base teacher of that ident is already another product teacher's correspondent.
  auto DejaCorrespondant = [&](Cardinal AIdent, const TypeProfesseurKrT& AProduit) {
    // Records are read afresh, so links given earlier in this same pass count. Of two product
    // teachers named MARTIN, the first takes the base teacher and the second is refused.
    for (const Cardinal N : Numeros) {
      TypeProfesseurKrT Autre;
      if (Produit->LireSiExiste(N, Autre) && Autre.IdentProfesseurVLT == AIdent) return true;
    }
    if (!Correspondances) return false;
    // A pair stored for this base teacher blocks the match only if it bears other texts. A pair
    // under the product teacher's own name and first name is that teacher's own link and does not
    // count against it.
    for (const Cardinal C : Correspondances->CorrespondancesDeRessource(ProfKrT, AIdent)) {
      const TypeCorrespondance Stockee = Correspondances->Lire(C);
      if (!MemesTextes(Stockee.Libelle1KrT, AProduit.NomKrT) || !MemesTextes(Stockee.Libelle2KrT, AProduit.PrenomKrT))
        return true;
    }
    return false;
  };
  for (const Cardinal N : Numeros) {
    TypeProfesseurKrT P;
    // A product teacher standing for several people is never matched.
    if (!Produit->LireSiExiste(N, P) || P.IdentProfesseurVLT != 0 || P.NombreDOccurences != 1) continue;
    // Only the name is set in the key, so the walk starts where teachers of that name would be.
    TypeProfesseur Cle{};
    Cle.Nom = P.NomKrT;
    TypeParcoursXi Parcours;
    Professeurs->InitialiserParcoursSurCle(Professeurs->FIndexNomPrenom, Cle, 1, Parcours);
    if (!Professeurs->Suivant(Parcours)) continue;
    // Number and record are copied here because the next call to Suivant moves the walk to the
    // following teacher.
    const Cardinal Premier = Parcours.FNumero;
    const TypeProfesseur Base = TXiProfesseur::ArticleParcours(Parcours)->FContenu;
    if (Base.Nom != P.NomKrT) continue;
    // The index puts equal names side by side, so looking at one more record is enough to know
    // whether the name is shared.
    if (Professeurs->Suivant(Parcours) && TXiProfesseur::ArticleParcours(Parcours)->FContenu.Nom == P.NomKrT) continue;
    // DejaCorrespondant must run before the first name is replaced below, since it compares stored
    // pairs with the texts the product supplied.
    if (!Professeurs->EstProfesseurUtilisateur(Premier) || DejaCorrespondant(Base.Ident, P)) continue;
    P.PrenomKrT = Base.Prenom;
    P.IdentProfesseurVLT = Base.Ident;
    Produit->Modifier(N, P);
  }
}

// ---------------------------------------------------------------------------------------------
// The screen's rows and rules.

TCorrespondanceKrT::TCorrespondanceKrT(TContexteImportKrT& AContexte, Integer AListe, Integer AOrigine)
    : FContexte(AContexte), FListe(AListe), FOrigine(AOrigine) {}

// An unlisted list kind falls back to subjects, as in the other switches on the list kind. A new
// kind has to be added to every one of them.
TypeCorrespondanceRessourceKrT TCorrespondanceKrT::Genre() const noexcept {
  switch (FListe) {
    case cListeKrTProfesseurs: return ProfKrT;
    case cListeKrTClasses: return ClasseKrT;
    case cListeKrTGroupes: return GroupeKrT;
    default: return MatiereKrT;
  }
}

// Cancelling is offered whenever courses are imported, and otherwise only for classes coming from
// Sconet or subjects coming from STSWEB.
bool TCorrespondanceKrT::BoutonAnnulerVisible() const {
  return FContexte.Contient(I_KRT_Cours) || (FListe == cListeKrTClasses && FOrigine == cOrigineKrTSconet) ||
         (FListe == cListeKrTMatieres && FOrigine == cOrigineKrTStsweb);
}

// Composes the French labels of the screen from a row of words per list kind, which carries the
// gender agreement, and from the name of the source product.
TTextesCorrespondanceKrT TCorrespondanceKrT::Textes() const {
  struct TNoms {
    const char16_t *Pluriel, *PlurielMajuscule, *Un, *Certains, *Le, *Selectionne, *Ajoutes;
  };
  // The rows are indexed by the list kind, so their order must follow the values of the list
  // constants: teachers, classes, groups, subjects.
  static const TNoms Noms[] = {
      {u"professeurs", u"Professeurs", u"un professeur", u"Certains", u"le", u"sélectionné", u"ajoutés"},
      {u"classes", u"Classes", u"une classe", u"Certaines", u"la", u"sélectionnée", u"ajoutées"},
      {u"groupes", u"Groupes", u"un groupe", u"Certains", u"le", u"sélectionné", u"ajoutés"},
      {u"matières", u"Matières", u"une matière", u"Certaines", u"la", u"sélectionnée", u"ajoutées"},
  };
  // The clamp keeps the index inside the four rows; a list kind of 7 would use row 3.
  const Integer K = std::clamp<Integer>(FListe, 0, 3);
  const TNoms& N = Noms[K];
  const bool ClassesOuGroupes = K == cListeKrTClasses || K == cListeKrTGroupes;
  String Produit = u"KRT";
  // The kind of import takes precedence over the origin. Sconet is named only for classes and
  // groups; with any other list that origin keeps the default name.
  if (FContexte.Genre == cGenreImportRecuperationZQ)
    Produit = u"ZELMORANTIQUE";
  else if (FOrigine == cOrigineKrTStsweb)
    Produit = u"STSWEB";
  else if (FOrigine == cOrigineKrTSconet && ClassesOuGroupes)
    Produit = u"SCONET";
  const bool National = Produit == u"STSWEB" || Produit == u"SCONET";
  String Objet = u"Pour pouvoir récupérer les emplois du temps vous devez";
  if (National && ClassesOuGroupes)
    Objet = u"Pour réaliser une mise à jour cohérente, vous pouvez";
  else if (K == cListeKrTClasses && Produit == u"ZELMORANTIQUE")
    Objet = u"Pour pouvoir importer les cours vous devez";
  // The staff export's class list names its classes after the students' export where it invites
  // the double click.
  const String ProduitDoubleClic = K == cListeKrTClasses && Produit == u"STSWEB" ? String(u"SCONET") : Produit;
  const String Pl = N.Pluriel, Un = N.Un;

  TTextesCorrespondanceKrT T;
  T.Caption = u"Mise en correspondance avec les " + Pl + u" de VELTRAC";
  T.Titre = String(N.PlurielMajuscule) + u" " + Produit + u" sans correspondant";
  T.Label1 = String(N.Certains) + u" " + Pl + u" n'existent pas dans VELTRAC. " + Objet +
             u" mettre en correspondance les " + Pl + u" " + Produit + u" et les " + Pl + u" VELTRAC.";
  T.Label2 = u"Faites un double clic sur " + Un + u" " + ProduitDoubleClic + u" pour afficher les " + Pl +
             u" VELTRAC qui n'ont pas encore de correspondant " + Produit + u" puis ...";
  // The article is cut off at the first space to reuse the noun: "une classe" gives "classe", and
  // for Sconet the sentence ends in "la classe SCONET sélectionnée". An entry in the "Un" column
  // without a space would be taken whole, since npos + 1 is 0.
  T.Label3 = u"... sélectionnez " + Un + u" VELTRAC et validez pour " + N.Le + u" mettre en correspondance avec " +
             (K == cListeKrTClasses || K == cListeKrTMatieres ? u"la " : u"le ") + String(Un.substr(Un.find(u' ') + 1)) +
             u" " + Produit + u" " + N.Selectionne + u".";
  T.Label4 = u"Les " + Pl + u" " + Produit + u" à qui vous n'avez affecté aucun correspondant seront " + N.Ajoutes +
             u" aux " + Pl + u" VELTRAC.";
  return T;
}

// For teachers the wording depends on the current row, so FCourant must already point at the row
// being labelled. The other kinds have a fixed text.
String TCorrespondanceKrT::TexteAction() const {
  switch (FListe) {
    case cListeKrTProfesseurs: {
      // Without a current row, number 0 is passed on to ProfesseurKrTAImporter.
      const Cardinal N = FCourant < FLignes.size() ? NumeroProduit(FLignes[FCourant].IdentKrT) : 0;
      return ProfesseurKrTAImporter(FContexte, N, FOrigine == cOrigineKrTStsweb) ? u"Ajouter ce professeur"
                                                                                  : u"Ignorer ce professeur";
    }
    case cListeKrTClasses: return u"Ajouter cette classe";
    case cListeKrTGroupes: return u"Ajouter ce groupe";
    default: return u"Ajouter cette matière";
  }
}

// Turns the ident kept in a row into the record number the product table works with. An absent
// table gives 0.
Cardinal TCorrespondanceKrT::NumeroProduit(Cardinal AIdentKrT) const {
  const TTablesKrT& T = FContexte.Tables();
  switch (FListe) {
    case cListeKrTProfesseurs: return T.XiProfesseurKrT ? NumeroKrTDIdent(*T.XiProfesseurKrT, AIdentKrT) : 0;
    case cListeKrTClasses: return T.XiClasseKrT ? NumeroKrTDIdent(*T.XiClasseKrT, AIdentKrT) : 0;
    case cListeKrTGroupes: return T.XiGroupeKrT ? NumeroKrTDIdent(*T.XiGroupeKrT, AIdentKrT) : 0;
    default: return T.XiMatiereKrT ? NumeroKrTDIdent(*T.XiMatiereKrT, AIdentKrT) : 0;
  }
}

namespace {

// The texts of the base record of that number for a list kind; false when it cannot be read.
bool LireCorrespondant(Integer AListe, Cardinal ANumero, Cardinal& AIdent, String& ATexte1, String& ATexte2) {
  // Classes and groups have no second text, so it is emptied first to keep a former value from
  // showing through. On failure the ident and the first text are left as they were.
  ATexte2.clear();
  switch (AListe) {
    case cListeKrTProfesseurs: {
      const TXiProfesseur* T = TableBase<TXiProfesseur>();
      TypeProfesseur R;
      if (!T || !T->LireSiExiste(ANumero, R)) return false;
      AIdent = R.Ident, ATexte1 = R.Nom, ATexte2 = R.Prenom;
      return true;
    }
    case cListeKrTClasses: {
      const TXiClasse* T = TableBase<TXiClasse>();
      TypeClasse R;
      if (!T || !T->LireSiExiste(ANumero, R)) return false;
      AIdent = R.Ident, ATexte1 = R.Nom;
      return true;
    }
    case cListeKrTGroupes: {
      const TXiGroupe* T = TableBase<TXiGroupe>();
      TypeGroupe R;
      if (!T || !T->LireSiExiste(ANumero, R)) return false;
      AIdent = R.Ident, ATexte1 = R.NomVELTRAC;
      return true;
    }
    default: {
      const TXiMatiere* T = TableBase<TXiMatiere>();
      TypeMatiere R;
      if (!T || !T->LireSiExiste(ANumero, R)) return false;
      AIdent = R.Ident, ATexte1 = R.Libelle, ATexte2 = R.Code;
      return true;
    }
  }
}

// Teachers, classes, groups and subjects share this one way from ident to record number. Ident 0
// is answered before any table is asked, so an unset link cannot find a record.
Cardinal NumeroBaseDeListe(Integer AListe, Cardinal AIdent) {
  if (AIdent == 0) return 0;
  switch (AListe) {
    case cListeKrTProfesseurs: return TableBase<TXiProfesseur>() ? TableBase<TXiProfesseur>()->NumeroDeIdent(AIdent) : 0;
    case cListeKrTClasses: return TableBase<TXiClasse>() ? TableBase<TXiClasse>()->NumeroDeIdent(AIdent) : 0;
    case cListeKrTGroupes: return TableBase<TXiGroupe>() ? TableBase<TXiGroupe>()->NumeroDeIdent(AIdent) : 0;
    default: return TableBase<TXiMatiere>() ? TableBase<TXiMatiere>()->NumeroDeIdent(AIdent) : 0;
  }
}

// The product record of the list's kind: its texts and link, read and written by the row's
// routines.
struct TProduitKrT {
  String Texte1, Texte2;
  Cardinal Lien = 0;
  Cardinal Ident = 0;
  // Filled for groups only. The initialisers of the other kinds stop before this field, which then
  // takes its default of false.
  bool GAEV = false;
};

// Reads into AProduit, or writes from it when AEcrit is true. A write first reads the stored
// record again, so only the fields AEcrire assigns change and the others keep their values. The
// result is false for an absent table or record, and that of Modifier on a write.
template <class T, class FLire, class FEcrire>
bool AccederProduit(T* ATable, Cardinal ANumero, FLire&& ALire, FEcrire&& AEcrire, TProduitKrT& AProduit, bool AEcrit) {
  typename T::TEnregistrement R;
  if (!ATable || !ATable->LireSiExiste(ANumero, R)) return false;
  if (AEcrit) {
    AEcrire(R, AProduit);
    return ATable->Modifier(ANumero, R);
  }
  ALire(R, AProduit);
  return true;
}

// Gives the screen one shape for four record types. For classes and groups a read leaves Texte2
// empty and a write ignores it. The ident and the GAEV flag are read but never written back.
bool ProduitDeListe(TTablesKrT& ATables, Integer AListe, Cardinal ANumero, TProduitKrT& AProduit, bool AEcrit) {
  switch (AListe) {
    case cListeKrTProfesseurs:
      return AccederProduit(
          ATables.XiProfesseurKrT.get(), ANumero,
          [](const TypeProfesseurKrT& R, TProduitKrT& P) { P = {R.NomKrT, R.PrenomKrT, R.IdentProfesseurVLT, R.Ident}; },
          [](TypeProfesseurKrT& R, const TProduitKrT& P) {
            R.NomKrT = P.Texte1, R.PrenomKrT = P.Texte2, R.IdentProfesseurVLT = P.Lien;
          },
          AProduit, AEcrit);
    case cListeKrTClasses:
      return AccederProduit(
          ATables.XiClasseKrT.get(), ANumero,
          [](const TypeClasseKrT& R, TProduitKrT& P) { P = {R.CodeKrT, String(), R.IdentClasseVLT, R.Ident}; },
          [](TypeClasseKrT& R, const TProduitKrT& P) { R.CodeKrT = P.Texte1, R.IdentClasseVLT = P.Lien; }, AProduit,
          AEcrit);
    case cListeKrTGroupes:
      return AccederProduit(
          ATables.XiGroupeKrT.get(), ANumero,
          [](const TypeGroupeKrT& R, TProduitKrT& P) { P = {R.NOM, String(), R.IdentGroupeVLT, R.Ident, R.GAEV}; },
          [](TypeGroupeKrT& R, const TProduitKrT& P) { R.NOM = P.Texte1, R.IdentGroupeVLT = P.Lien; }, AProduit, AEcrit);
    default:
      return AccederProduit(
          ATables.XiMatiereKrT.get(), ANumero,
          [](const TypeMatiereKrT& R, TProduitKrT& P) { P = {R.LibelleKrT, R.CodeKrT, R.IdentMatiereVLT, R.Ident}; },
          [](TypeMatiereKrT& R, const TProduitKrT& P) {
            R.LibelleKrT = P.Texte1, R.CodeKrT = P.Texte2, R.IdentMatiereVLT = P.Lien;
          },
          AProduit, AEcrit);
  }
}

}  // namespace

// Rebuilds the rows from the product records that have no link and are needed by the import. A
// stored pair is applied on the way, so a row may appear already matched, and its link is written
// to the product table before the user chooses anything.
void TCorrespondanceKrT::Remplir() {
  FLignes.clear();
  FCourant = 0;
  TTablesKrT& Tables = FContexte.Tables();
  // The list is complete before the loop starts, as the loop changes the link field the index is
  // sorted on.
  TCardinalDynArray Numeros;
  switch (FListe) {
    case cListeKrTProfesseurs:
      if (Tables.XiProfesseurKrT) Numeros = NumerosDIndex(*Tables.XiProfesseurKrT, Tables.XiProfesseurKrT->FIndexIdentProfesseurVLT);
      break;
    case cListeKrTClasses:
      if (Tables.XiClasseKrT) Numeros = NumerosDIndex(*Tables.XiClasseKrT, Tables.XiClasseKrT->FIndexIdentClasseVLT);
      break;
    case cListeKrTGroupes:
      if (Tables.XiGroupeKrT) Numeros = NumerosDIndex(*Tables.XiGroupeKrT, Tables.XiGroupeKrT->FIndexIdentGroupeVLT);
      break;
    default:
      if (Tables.XiMatiereKrT) Numeros = NumerosDIndex(*Tables.XiMatiereKrT, Tables.XiMatiereKrT->FIndexIdentMatiereVLT);
      break;
  }
  const TypeCorrespondanceRessourceKrT G = Genre();
  for (const Cardinal N : Numeros) {
    TProduitKrT P;
    // Only records unlinked at this moment become rows; filling the screen a second time leaves
    // out those linked by the first.
    if (!ProduitDeListe(Tables, FListe, N, P, false) || P.Lien != 0) continue;
    bool Liste = false;
    switch (FListe) {
      case cListeKrTProfesseurs: Liste = ProfesseurKrTACorrespondre(FContexte, N); break;
      // When the classes do not come from the product itself, every unlinked class is listed,
      // whether or not the import needs it.
      case cListeKrTClasses: Liste = FContexte.ClasseAImporter(N) || FOrigine != cOrigineKrTProduit; break;
      case cListeKrTGroupes: Liste = FContexte.GroupeAImporter(N) || (P.GAEV && FContexte.GroupeGAEVAImporter(P.Ident)); break;
      default: Liste = FContexte.MatiereAImporter(N); break;
    }
    if (!Liste) continue;
    if (const Cardinal Stockee = TCorrespondance::GetArticleNumero(G, P.Texte1, P.Texte2)) {
      // The table pointer needs no test here: GetArticleNumero returns a number other than 0 only
      // when the table exists.
      const TypeCorrespondance C = TableBase<TXiCorrespondance>()->Lire(Stockee);
      if (C.IdentVLT != 0) {
        // Only teacher and class idents are checked against the base. For those, a pair pointing
        // to a deleted record is removed and the row is shown as unmatched; for groups and
        // subjects the stored ident is taken as it is.
        const bool Verifiee = G == ProfKrT || G == ClasseKrT;
        if (!Verifiee || NumeroBaseDeListe(FListe, C.IdentVLT) != 0) {
          P.Lien = C.IdentVLT;
          ProduitDeListe(Tables, FListe, N, P, true);
        } else {
          SupprimerCorrespondance(Stockee);
        }
      }
    }
    TypeCorrespondanceKrT Ligne;
    // The row keeps the product's own texts. AffecterCorrespondantKrT overwrites those of the
    // record, so the row is what RetirerCorrespondantKrT restores from and what the stored pairs
    // are keyed on.
    Ligne.Libelle = P.Texte1;
    Ligne.Libelle1 = P.Texte2;
    Ligne.IdentKrT = P.Ident;
    Ligne.EstGAEV = FListe == cListeKrTGroupes && P.GAEV;
    Cardinal Ident = 0;
    if (P.Lien != 0 &&
        LireCorrespondant(FListe, NumeroBaseDeListe(FListe, P.Lien), Ident, Ligne.LibelleCorrespondance,
                          Ligne.LibelleCorrespondance1)) {
      Ligne.IdentCorrespondance = Ident;
      FLignes.push_back(std::move(Ligne));
    } else {
      Ligne.LibelleCorrespondance.clear();
      Ligne.LibelleCorrespondance1.clear();
      FLignes.push_back(std::move(Ligne));
      // The new row is made current because TexteAction reads the current row for teachers. It
      // therefore has to be in FLignes before the call.
      FCourant = FLignes.size() - 1;
      // Ligne has been moved away, so the text goes into the copy held by the list. A link that is
      // set but whose base record cannot be read leaves the text blank instead of announcing an
      // addition.
      if (P.Lien == 0) FLignes.back().LibelleCorrespondance = TexteAction();
    }
  }
  FCourant = 0;
}

// Sorts row indexes, not rows, because FCourant and SetCourant count in the order of FLignes. Rows
// labelled "Zoo" and "abc" give {1, 0}. The second text decides between equal labels, and full
// ties keep their row order.
std::vector<size_t> TCorrespondanceKrT::OrdreAffichage() const {
  std::vector<size_t> Ordre(FLignes.size());
  for (size_t I = 0; I < Ordre.size(); ++I) Ordre[I] = I;
  std::stable_sort(Ordre.begin(), Ordre.end(), [&](size_t A, size_t B) {
    const Integer C = ComparerTextesSansCasse(FLignes[A].Libelle, FLignes[B].Libelle);
    return C != 0 ? C < 0 : ComparerTextesSansCasse(FLignes[A].Libelle1, FLignes[B].Libelle1) < 0;
  });
  return Ordre;
}

// Expects an index into FLignes, which is what OrdreAffichage contains, and not a position on the
// display. An index out of range leaves the current row unchanged.
bool TCorrespondanceKrT::SetCourant(size_t ARang) {
  if (ARang >= FLignes.size()) return false;
  FCourant = ARang;
  return true;
}

// Proposes the base record on which the selection list opens for the current row, near its name or
// code. It is only a starting position: except for subjects, nothing checks that the record found
// resembles the row. 0 means no proposal.
Cardinal TCorrespondanceKrT::PointeurInitialCorrespondanceKrT(bool AExtraitsSeuls) const {
  if (FCourant >= FLignes.size()) return 0;
  const TypeCorrespondanceKrT& Ligne = FLignes[FCourant];
  switch (FListe) {
    case cListeKrTProfesseurs: {
      const TXiProfesseur* T = TableBase<TXiProfesseur>();
      if (!T || T->NombreArticles() == 0) return 0;
      TypeProfesseur Cle{};
      // Three letters are enough to land near the name even if the rest is spelled differently.
      // With AExtraitsSeuls the walk goes on to the first extracted teacher, whatever the name.
      Cle.Nom = Debut3(Ligne.Libelle);
      TypeParcoursXi Parcours;
      T->InitialiserParcoursSurCle(T->FIndexNom, Cle, 1, Parcours);
      while (T->Suivant(Parcours))
        if (!AExtraitsSeuls || TXiProfesseur::ArticleParcours(Parcours)->FContenu.EstExtrait) return Parcours.FNumero;
      return 0;
    }
    case cListeKrTClasses: {
      const TXiClasse* T = TableBase<TXiClasse>();
      if (!T) return 0;
      TypeClasse Cle{};
      Cle.Nom = Debut3(Ligne.Libelle);
      TypeParcoursXi Parcours;
      T->InitialiserParcoursSurCle(T->FIndexNom, Cle, 1, Parcours);
      return T->Suivant(Parcours) ? Parcours.FNumero : 0;
    }
    case cListeKrTGroupes: {
      const TXiGroupe* T = TableBase<TXiGroupe>();
      if (!T) return 0;
      TypeGroupe Cle{};
      // Groups are searched by their whole label. The walk passes over the empty group and, unless
      // the row is itself GAEV, over groups flagged MAJAutoDepuisKRT.
      Cle.NomVELTRAC = Ligne.Libelle;
      TypeParcoursXi Parcours;
      T->InitialiserParcoursSurCle(T->FIndexNomVELTRAC, Cle, 1, Parcours);
      while (T->Suivant(Parcours)) {
        if (Parcours.FNumero == T->NumeroGroupeVide()) continue;
        if (Ligne.EstGAEV || !TXiGroupe::ArticleParcours(Parcours)->FContenu.MAJAutoDepuisKRT) return Parcours.FNumero;
      }
      return 0;
    }
    default: {
      const TXiMatiere* T = TableBase<TXiMatiere>();
      if (!T) return 0;
      // The whole order is needed as well as the walk, because the answer may be the entry before
      // the place found.
      const TCardinalDynArray Ordre = NumerosDIndex(*T, T->FIndexCode);
      if (Ordre.empty()) return 0;
      TypeMatiere Cle{};
      Cle.Code = Ligne.Libelle1;
      TypeParcoursXi Parcours;
      T->InitialiserParcoursSurCle(T->FIndexCode, Cle, 1, Parcours);
      const bool Trouvee = T->Suivant(Parcours);
      const auto It = Trouvee ? std::find(Ordre.begin(), Ordre.end(), Parcours.FNumero) : Ordre.end();
      // The place found is kept only if its first three letters match. With codes ANG, FRA and
      // MATH, a search for HIST that lands on MATH compares "MAT" with "HIS" and falls through to
      // the previous entry, FRA.
      if (It != Ordre.end() &&
          ComparerTextesSansCasse(Debut3(T->Lire(*It).Code), Debut3(Ligne.Libelle1)) == 0)
        return *It;
      // Past the end, the last entry is taken; at the very first there is no previous one, so it
      // is returned itself. The list was found non-empty above, so both accesses are valid.
      return It == Ordre.begin() ? *It : *(It - 1);
    }
  }
}

// Links the current row to a base record, updating the row and then the product record. Nothing is
// changed if there is no current row or the base record cannot be read. The result is still true
// when only the product record cannot be read, the row alone being linked.
bool TCorrespondanceKrT::AffecterCorrespondantKrT(Cardinal ANumeroBase) {
  if (FCourant >= FLignes.size()) return false;
  TypeCorrespondanceKrT& Ligne = FLignes[FCourant];
  Cardinal Ident = 0;
  String Texte1, Texte2;
  if (!LireCorrespondant(FListe, ANumeroBase, Ident, Texte1, Texte2)) return false;
  Ligne.IdentCorrespondance = Ident;
  Ligne.LibelleCorrespondance = Texte1;
  Ligne.LibelleCorrespondance1 = Texte2;
  TTablesKrT& Tables = FContexte.Tables();
  const Cardinal N = NumeroProduit(Ligne.IdentKrT);
  TProduitKrT P;
  if (!ProduitDeListe(Tables, FListe, N, P, false)) return true;
  P.Lien = Ident;
  // The product record takes the base record's texts: a subject its label and code.
  P.Texte1 = Texte1;
  // Class and group records have no second text, so any value left here is dropped.
  P.Texte2 = FListe == cListeKrTProfesseurs || FListe == cListeKrTMatieres ? Texte2 : String();
  ProduitDeListe(Tables, FListe, N, P, true);
  return true;
}

// The reverse of AffecterCorrespondantKrT: the link returns to 0 and the product record gets back
// the texts kept in the row. It may be called on a row that was never linked.
void TCorrespondanceKrT::RetirerCorrespondantKrT() {
  if (FCourant >= FLignes.size()) return;
  TypeCorrespondanceKrT& Ligne = FLignes[FCourant];
  TTablesKrT& Tables = FContexte.Tables();
  const Cardinal N = NumeroProduit(Ligne.IdentKrT);
  TProduitKrT P;
  if (ProduitDeListe(Tables, FListe, N, P, false)) {
    P.Lien = 0;
    P.Texte1 = Ligne.Libelle;
    if (FListe == cListeKrTProfesseurs || FListe == cListeKrTMatieres) P.Texte2 = Ligne.Libelle1;
    ProduitDeListe(Tables, FListe, N, P, true);
  }
  Ligne.LibelleCorrespondance1.clear();
  Ligne.IdentCorrespondance = 0;
  // Asked for last, once the product record has its own texts again, because the teacher wording
  // is decided from that record.
  Ligne.LibelleCorrespondance = TexteAction();
}

// Stores one pair per matched row under the product's original texts. Rows without a correspondent
// are skipped, so a pair already stored for them stays. An existing pair is rewritten only if its
// ident differs, and new pairs are created through the service.
void TCorrespondanceKrT::EnregistrerCorrespondancesKrT(TypeCorrespondanceRessourceKrT AGenre) {
  TXiCorrespondance* T = TableBase<TXiCorrespondance>();
  if (!T) return;
  for (const TypeCorrespondanceKrT& Ligne : FLignes) {
    if (Ligne.IdentCorrespondance == 0) continue;
    TypeCorrespondance Cle{};
    Cle.Libelle1KrT = Ligne.Libelle;
    Cle.Libelle2KrT = Ligne.Libelle1;
    Cle.Genre = AGenre;
    const Cardinal N = T->NumeroDeCle(T->FIndexLibelles, Cle);
    if (N != 0) {
      TypeCorrespondance C = T->Lire(N);
      if (C.IdentVLT != Ligne.IdentCorrespondance) {
        // The one change the service has no operation for: a checked write of the table.
        C.IdentVLT = Ligne.IdentCorrespondance;
        T->Modifier(N, C);
      }
    } else {
      CreerCorrespondanceCourant(Ligne.IdentCorrespondance, Ligne.Libelle, Ligne.Libelle1, AGenre);
    }
  }
}

// The pairs are stored before the import or the creations start. What follows depends on list kind
// and origin: product data goes to the importers, other origins create the unmatched records
// directly.
void TCorrespondanceKrT::Valider() {
  EnregistrerCorrespondancesKrT(Genre());
  switch (FListe) {
    case cListeKrTProfesseurs: ImporterProfesseursKrT(FContexte, FOrigine == cOrigineKrTStsweb); break;
    case cListeKrTClasses:
      if (FOrigine == cOrigineKrTProduit) {
        // The importer is an optional callback of the context; if it is not set, validation ends
        // with the stored pairs.
        if (FContexte.ImporterClassesKrT) FContexte.ImporterClassesKrT();
      } else {
        // Matched classes need nothing more here; only rows left without a correspondent create a
        // class, named by the product's text.
        for (const TypeCorrespondanceKrT& Ligne : FLignes)
          if (Ligne.IdentCorrespondance == 0)
            AppelGardeCreation<TXiClasse>(&GetServiceClasse, [&](IServiceClasse& S, Cardinal& N) {
              S.Creer(Ligne.Libelle, false, N);
            });
      }
      break;
    case cListeKrTGroupes:
      if (FOrigine == cOrigineKrTProduit) {
        if (FContexte.ImporterGroupesKrT) FContexte.ImporterGroupesKrT();
      } else {
        TXiGroupe* Groupes = TableBase<TXiGroupe>();
        for (const TypeCorrespondanceKrT& Ligne : FLignes) {
          // A linked group whose ident is no longer in the table also gives 0, and is then created
          // like an unmatched one.
          Cardinal Groupe = Groupes && Ligne.IdentCorrespondance != 0 ? Groupes->NumeroDeIdent(Ligne.IdentCorrespondance) : 0;
          // The table is tested before the call because the number of the new group is read from
          // its current record just after the creation.
          if (Groupe == 0 && Groupes &&
              AppelGardeCreation<TXiGroupe>(&GetServiceGroupe, [&](IServiceGroupe& S, Cardinal& N) {
                S.Creer(Ligne.Libelle, false, false, N);
              }))
            Groupe = Groupes->Courant().NumeroArticleCourant();
          // Reached for found and created groups alike, so both receive the product's label
          // through ModifierNomGroupeGEP. A failed creation leaves 0 and is passed over.
          if (Groupe != 0)
            AppelGarde(&GetServiceGroupe, [&](IServiceGroupe& S) { S.ModifierNomGroupeGEP(Groupe, Ligne.Libelle); });
        }
      }
      break;
    default:
      if (FContexte.ImporterMatieresKrT) FContexte.ImporterMatieresKrT();
      break;
  }
}

// Lists the groups in name order for a selection. A leading 0 is the "no group" entry when asked
// for, and the empty group never appears. The two filters add up: a group must pass each one that
// is switched on. A null table gives an empty list, even without the 0 entry.
TCardinalDynArray LignesSelectionGroupe(const TXiGroupe* AGroupes, bool AAvecAucun, bool ANonGAEV, bool AExtraitsSeuls) {
  TCardinalDynArray Lignes;
  if (!AGroupes) return Lignes;
  if (AAvecAucun) Lignes.push_back(0);
  for (const Cardinal N : NumerosDIndex(*AGroupes, AGroupes->FIndexNomVELTRAC)) {
    if (N == AGroupes->NumeroGroupeVide()) continue;
    const TypeGroupe G = AGroupes->Lire(N);
    if ((ANonGAEV && G.MAJAutoDepuisKRT) || (AExtraitsSeuls && !G.EstExtrait)) continue;
    Lignes.push_back(N);
  }
  return Lignes;
}

bool BaseAvecGroupes(const TXiGroupe* AGroupes) { return AGroupes && AGroupes->NombreGroupes() > 0; }

// ---------------------------------------------------------------------------------------------
// The headless choices.

namespace {

// The base record a file names for a list kind; nullopt when none or several match.
std::optional<Cardinal> NumeroDeNomBase(Integer AListe, StringView ANom) {
  Cardinal Trouve = 0;
  Integer Nombre = 0;
  // Counts distinct finds: meeting the same number twice in a row does not count again, while a
  // second number makes the name ambiguous.
  auto Retenir = [&](Cardinal N) {
    if (N != Trouve) ++Nombre;
    Trouve = N;
  };
  switch (AListe) {
    case cListeKrTProfesseurs: {
      const TXiProfesseur* T = TableBase<TXiProfesseur>();
      if (!T) return std::nullopt;
      TypeParcoursXi Parcours;
      T->InitialiserParcours(Parcours);
      TypeProfesseur R;
      while (T->SuivantEtLire(Parcours, R)) {
        // Teachers who are not user teachers cannot be chosen by name, the same restriction as in
        // the automatic matching.
        if (!T->EstProfesseurUtilisateur(Parcours.FNumero)) continue;
        // The file must give name and first name separated by one space, such as "DUPONT Marie",
        // or the name alone for a teacher without a first name.
        const String Complet = R.Prenom.empty() ? R.Nom : R.Nom + u" " + R.Prenom;
        if (MemesTextes(Complet, ANom)) Retenir(Parcours.FNumero);
      }
      break;
    }
    case cListeKrTClasses: {
      const TXiClasse* T = TableBase<TXiClasse>();
      if (const Cardinal N = T ? T->ChercherParNom(Trim(ANom), true) : 0) Retenir(N);
      break;
    }
    case cListeKrTGroupes: {
      const TXiGroupe* T = TableBase<TXiGroupe>();
      if (!T) return std::nullopt;
      TypeParcoursXi Parcours;
      T->InitialiserParcours(Parcours);
      TypeGroupe R;
      while (T->SuivantEtLire(Parcours, R))
        if (Parcours.FNumero != T->NumeroGroupeVide() && MemesTextes(R.NomVELTRAC, ANom)) Retenir(Parcours.FNumero);
      break;
    }
    default: {
      const TXiMatiere* T = TableBase<TXiMatiere>();
      if (!T) return std::nullopt;
      // Codes are tried before labels, and labels only if no code matched. If "ANG" is the code of
      // one subject and the label of another, the first is chosen without ambiguity.
      for (const bool ParCode : {true, false}) {
        TypeParcoursXi Parcours;
        T->InitialiserParcours(Parcours);
        TypeMatiere R;
        while (T->SuivantEtLire(Parcours, R))
          if (!R.Libelle.empty() || !R.Code.empty())
            if (MemesTextes(ParCode ? R.Code : R.Libelle, ANom)) Retenir(Parcours.FNumero);
        if (Nombre > 0) break;
      }
      break;
    }
  }
  // Both no match and several matches end here, so the caller cannot tell them apart and reports
  // them with one message.
  if (Nombre != 1) return std::nullopt;
  return Trouve;
}

// Splits on semicolons and keeps empty fields: "1;3A;;" gives "1", "3A" and two empty fields, and
// an empty line gives one empty field. The views point into ALigne's text, which must outlive
// them.
std::vector<StringView> Champs(StringView ALigne) {
  std::vector<StringView> Resultat;
  size_t Debut = 0;
  while (true) {
    const size_t Fin = ALigne.find(u';', Debut);
    Resultat.push_back(ALigne.substr(Debut, Fin == StringView::npos ? StringView::npos : Fin - Debut));
    if (Fin == StringView::npos) break;
    Debut = Fin + 1;
  }
  return Resultat;
}

}  // namespace

// Reads the whole file before touching the screen, so a refused file leaves every row as it was.
// Each line holds kind, the two product texts and a base name. Rows the file does not mention keep
// their state, and a file that matches no row still validates.
Integer TChoixCorrespondanceKrTFichier::Choisir(TCorrespondanceKrT& AEcran) {
  auto Refuser = [&](size_t ALigne, const String& ARaison) {
    if (FSortie)
      FSortie(u"Fichier de correspondances refusé : " + FFichier +
              (ALigne > 0 ? u", ligne " + IntToStr(static_cast<Integer>(ALigne)) : String()) + u" : " + ARaison);
    return cCorrespondanceAnnulee;
  };
  TBytes Octets;
  String Raison;
  if (LireFichierOrdinaire(FFichier, cTailleMax, false, Octets, &Raison) != TypeEchecLectureFichier::Aucun)
    return Refuser(0, Raison);
  std::string_view Brut(reinterpret_cast<const char*>(Octets.data()), Octets.size());
  // A UTF-8 byte order mark would otherwise become part of the first field and make the first
  // line's kind unknown.
  if (Brut.starts_with("\xEF\xBB\xBF")) Brut.remove_prefix(3);
  const String Texte = Utf8VersString(Brut);
  // U+FFFD is the character that replaces undecodable bytes, so finding it is taken as a sign of
  // another encoding. A file that really contains this character is refused too.
  if (Texte.find(u'\uFFFD') != String::npos) return Refuser(0, u"le fichier n'est pas en UTF-8");

  const Integer Genre = static_cast<Integer>(AEcran.Genre());
  // Choices wait here until every line has been accepted.
  std::vector<std::pair<size_t, Cardinal>> Choix;  // row, base record (0: none)
  size_t NumeroLigne = 0;
  size_t Debut = 0;
  // The bound is inclusive so that text after the last line break is read too. For "a\n", Debut
  // goes 0, 2, 3: the last pass sees an empty line, which is skipped but counts towards the limit.
  while (Debut <= Texte.size()) {
    size_t Fin = Texte.find(u'\n', Debut);
    if (Fin == String::npos) Fin = Texte.size();
    StringView Ligne = StringView(Texte).substr(Debut, Fin - Debut);
    Debut = Fin + 1;
    // Blank lines are counted as well, so the number in a message matches the one a text editor
    // shows.
    ++NumeroLigne;
    if (NumeroLigne > cLignesMax) return Refuser(NumeroLigne, u"trop de lignes");
    // Files with Windows line ends keep a carriage return after the split; it is removed before
    // the length is measured.
    if (!Ligne.empty() && Ligne.back() == u'\r') Ligne.remove_suffix(1);
    if (Ligne.size() > cLongueurLigneMax) return Refuser(NumeroLigne, u"ligne trop longue");
    if (Trim(Ligne).empty()) continue;
    const std::vector<StringView> C = Champs(Ligne);
    if (C.size() != 4) return Refuser(NumeroLigne, u"quatre champs attendus : genre;texte 1;texte 2;nom dans la base");
    const StringView G = Trim(C[0]);
    if (G.size() != 1 || G[0] < u'0' || G[0] > u'3') return Refuser(NumeroLigne, u"genre inconnu");
    // One file can serve several lists: lines of another kind are passed over here. They must
    // still have four fields and a known kind, as those checks come first.
    if (G[0] - u'0' != Genre) continue;
    size_t Rang = AEcran.Lignes().size();
    for (size_t I = 0; I < AEcran.Lignes().size(); ++I)
      if (MemesTextes(AEcran.Lignes()[I].Libelle, C[1]) && MemesTextes(AEcran.Lignes()[I].Libelle1, C[2])) {
        Rang = I;
        break;
      }
    // A resource that is not on the screen is ignored, and its base name is not looked up, so an
    // unknown name there refuses nothing.
    if (Rang == AEcran.Lignes().size()) continue;
    // Two lines for the same row are refused rather than letting the later one win.
    if (std::any_of(Choix.begin(), Choix.end(), [&](const auto& X) { return X.first == Rang; }))
      return Refuser(NumeroLigne, u"ressource déjà choisie");
    Cardinal Numero = 0;
    // A blank fourth field is a choice too: it keeps 0, which later removes the row's
    // correspondent.
    if (!Trim(C[3]).empty()) {
      const std::optional<Cardinal> N = NumeroDeNomBase(AEcran.Liste(), C[3]);
      if (!N) return Refuser(NumeroLigne, u"« " + String(Trim(C[3])) + u" » introuvable ou ambigu dans la base");
      Numero = *N;
    }
    Choix.emplace_back(Rang, Numero);
  }
  for (const auto& [Rang, Numero] : Choix) {
    // Assigning and removing both act on the current row, so it must be set first. The index was
    // taken from the same rows and is in range.
    AEcran.SetCourant(Rang);
    if (Numero != 0)
      AEcran.AffecterCorrespondantKrT(Numero);
    else
      AEcran.RetirerCorrespondantKrT();
  }
  return cCorrespondanceValidee;
}

// Always cancels, but first writes the unmatched rows in the line format
// TChoixCorrespondanceKrTFichier reads, with the last field left empty to be filled in. The index
// from OrdreAffichage refers to the unsorted rows.
Integer TChoixCorrespondanceKrTAnnule::Choisir(TCorrespondanceKrT& AEcran) {
  if (FSortie) {
    const String Genre = IntToStr(static_cast<Integer>(AEcran.Genre()));
    for (const size_t I : AEcran.OrdreAffichage()) {
      const TypeCorrespondanceKrT& L = AEcran.Lignes()[I];
      if (L.IdentCorrespondance == 0) FSortie(Genre + u";" + L.Libelle + u";" + L.Libelle1 + u";");
    }
  }
  return cCorrespondanceAnnulee;
}

// Runs one screen from filling to validation. Any result other than validation counts as cancelled
// and skips Valider. Cancelling does not undo what Remplir or the choice already wrote to the
// product tables.
Integer AfficherCorrespondanceKrT(TContexteImportKrT& AContexte, Integer AListe, Integer AOrigine,
                                  IChoixCorrespondanceKrT& AChoix) {
  TCorrespondanceKrT Ecran(AContexte, AListe, AOrigine);
  Ecran.Remplir();
  const Integer Resultat = AChoix.Choisir(Ecran);
  if (Resultat == cCorrespondanceValidee) Ecran.Valider();
  return Resultat == cCorrespondanceValidee ? cCorrespondanceValidee : cCorrespondanceAnnulee;
}

}  // namespace qv
