/*
 * Moves homework-book entries that have lost their course to new courses, or deletes them.
 * ConstruireCorrespondanceCahierTexte turns the entries into a working table of heading, course
 * and entry rows; a choice object or the screen functions write the new course number on those
 * rows, and AppliquerCorrespondanceCahierTexte carries the result to the base.
 * AssocierCahiersDeTexteAuxNouveauxCours runs these steps in order and frees the table at the end.
 * The table is a single shared one, null outside that span, and the value functions near the end
 * read its current row.
 */
#include "imports/timetable/VltCorrespondanceCahierTexte.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/teaching/ServiceRelationDocumentJointTAF.interface.h"
#include "school/services/teaching/VltCahierDeTexte.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"

namespace qv {

using TLigneCDT = TypeCorrespondanceCahierTexte;

// None of the indexes is unique, because a course row and an entry row can carry the same entry
// and course numbers. FIndexCahier also sets the order in which rows are applied.
TXiCorrespondanceCahierTexte::TXiCorrespondanceCahierTexte() {
  FIndexCahier = CreerIndex(false, {u"NumeroCahierTexte", u"NumeroAncienCours", u"NumeroNouveauCours"});
  FIndexProfsMatiere = CreerIndex(false, {u"NomsProfesseur", u"NumeroMatiere", u"!LigneDeCumul"});
  FIndexAncienCours = CreerIndex(false, {u"NumeroAncienCours", u"!LigneCoursCumul"});
  FIndexAffichage =
      CreerIndex(false, {u"!Visible", u"NomsProfesseur", u"NumeroMatiere", u"!LigneDeCumul", u"NumeroAncienCours"});
  FIndexNumeroCahier = CreerIndex(false, {u"NumeroCahierTexte"});
}

Integer TXiCorrespondanceCahierTexte::NombreLignesVisibles() const {
  const Integer N = FIndexAffichage->NombreArticles();
  Integer Bas = 0, Haut = N;
  while (Bas < Haut) {
    // Visible rows lead the index, so their count is found by bisection. Rounding up makes Bas =
    // Milieu always advance: between 3 and 4 it tests 4.
    const Integer Milieu = (Bas + Haut + 1) / 2;
    TLigneCDT L;
    LireArticle(FIndexAffichage->NumeroDeRang(Milieu), L);
    if (L.Visible)
      Bas = Milieu;
    else
      Haut = Milieu - 1;
  }
  return Bas;
}

Cardinal TXiCorrespondanceCahierTexte::LigneDeRang(Integer ARang) const {
  return ARang >= 1 && ARang <= NombreLignesVisibles() ? FIndexAffichage->NumeroDeRang(ARang) : 0;
}

TCardinalDynArray TXiCorrespondanceCahierTexte::LignesCahiersDeCours(Cardinal AAncienCours) const {
  TCardinalDynArray R;
  // The course row shares the old course number with its entry rows, hence the EstLigneCahier
  // test.
  for (Cardinal N : ListeNumerosDeChamp(FIndexAncienCours, &TLigneCDT::NumeroAncienCours, AAncienCours))
    if (EstLigneCahier(Lire(N))) R.push_back(N);
  return R;
}

namespace {

// Null until the table is built and again once it is freed; the functions that fetch it from here
// have to allow for that.
std::unique_ptr<TXiCorrespondanceCahierTexte>& Table() {
  static std::unique_ptr<TXiCorrespondanceCahierTexte> LTable;
  return LTable;
}

// The queries from the current base.
class TRequetesCorrespondanceBase : public IRequetesCorrespondanceCahierTexte {
 public:
  TCardinalDynArray ProfesseursDeCours(Cardinal ACours) override {
    const auto* R = TableCourante<TXiRelationCoursRessource>();
    TCardinalDynArray P = R ? R->ProfesseursDeCours(ACours) : TCardinalDynArray{};
    // Sorted first because std::unique removes only neighbouring duplicates: 7, 3, 7 becomes 3, 7.
    // The fixed order also gives courses with the same teachers the same joined names, on which
    // the rows are grouped.
    std::sort(P.begin(), P.end());
    P.erase(std::unique(P.begin(), P.end()), P.end());
    return P;
  }
  Cardinal ClasseDeCours(Cardinal ACours) override {
    const auto* R = TableCourante<TXiRelationCoursRessource>();
    return R ? R->ClasseDeCours(ACours) : 0;
  }
  Cardinal GroupeDeCours(Cardinal ACours) override {
    const auto* R = TableCourante<TXiRelationCoursRessource>();
    return R ? R->GroupeDeCours(ACours) : 0;
  }
  String NomProfesseur(Cardinal AProfesseur) override {
    TXiProfesseur* T = TableCourante<TXiProfesseur>();
    TypeProfesseur P;
    if (!T || !T->LireArticle(AProfesseur, P)) return {};
    return P.Prenom.empty() ? P.Nom : P.Nom + u" " + P.Prenom;
  }
  TCardinalDynArray CoursDuProfesseurSurDomaine(Cardinal AProfesseur, const TypeDomaine& ADomaine) override {
    const auto* R = TableCourante<TXiRelationCoursRessource>();
    const TXiCours* C = TableCourante<TXiCours>();
    TCardinalDynArray Resultat;
    if (!R || !C) return Resultat;
    // The span from first to last week, gaps included: for weeks 3 and 5 a course held only in
    // week 4 qualifies too.
    TypeDomaine Etendue;
    if (!ADomaine.EstVide()) Etendue.InclureIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
    for (Cardinal K : R->CoursDeProfesseur(AProfesseur)) {
      TypeCours Cours;
      if (C->LireArticle(K, Cours) && EstDomaineCommun(Cours.DomaineCours, Etendue)) Resultat.push_back(K);
    }
    return Resultat;
  }
  TCardinalDynArray CoursSimilairesDeClasseOuGroupe(const TypeCours& ACours, Cardinal AClasse,
                                                    Cardinal AGroupe) override {
    const auto* R = TableCourante<TXiRelationCoursRessource>();
    return R ? R->CoursSimilairesDeClasseOuGroupe(ACours, AClasse, AGroupe).GetTableau() : TCardinalDynArray{};
  }
  TDateTime DateDuCoursEnSemaine(const TypeCours& ACours, Integer ASemaine) override {
    TBaseXiDor* B = BaseXiDorHelpers();
    TRequetesPlaces* P = B ? B->Requetes<TRequetesPlaces>() : nullptr;
    if (!P || ASemaine <= 0) return 0;
    // A place or week that cannot be converted gives 0, the same answer as no date, rather than
    // interrupting the caller.
    try {
      return P->DateDePlace(P->PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(ACours.Place), ASemaine));
    } catch (const Exception&) {
      return 0;
    }
  }
};

std::shared_ptr<IRequetesCorrespondanceCahierTexte>& RequetesDefinies() {
  static std::shared_ptr<IRequetesCorrespondanceCahierTexte> L;
  return L;
}

std::shared_ptr<IChoixCahiersDeTextes>& ChoixInstalle() {
  static std::shared_ptr<IChoixCahiersDeTextes> L;
  return L;
}

TXiCahierDeTexte* Cahiers() { return TableCourante<TXiCahierDeTexte>(); }
TXiCours* LesCours() { return TableCourante<TXiCours>(); }

// Number 0 means no record and is turned down before the table is asked.
bool LireCahier(Cardinal N, TypeCahierDeTexte& C) {
  TXiCahierDeTexte* T = Cahiers();
  return T && N != 0 && T->LireArticle(N, C);
}
bool LireCours(Cardinal N, TypeCours& C) {
  TXiCours* T = LesCours();
  return T && N != 0 && T->LireArticle(N, C);
}

// Moves the table's current record. The functions ending in "Courant" that delete an entry or
// change its course act on that record, so this call has to succeed just before them.
bool AccederCahier(Cardinal N) {
  TXiCahierDeTexte* T = Cahiers();
  return T && N != 0 && T->Courant().Acceder(N);
}

// The row of the current record of the table, read.
bool LigneCourante(TLigneCDT& L) {
  TXiCorrespondanceCahierTexte* T = Table().get();
  if (!T) return false;
  // 0 when the table has no current record; the value functions then answer 0 or false.
  const Cardinal N = T->Courant().NumeroArticleCourant();
  return N != 0 && T->LireArticle(N, L);
}

void Ecrire(const std::function<void(const String&)>& ASortie, const String& ATexte) {
  if (ASortie) ASortie(ATexte);
}

String Nombre(Cardinal N) { return Utf8VersString(std::to_string(N)); }

}  // namespace

TXiCorrespondanceCahierTexte* TableCorrespondanceCahierTexte() { return Table().get(); }

IRequetesCorrespondanceCahierTexte& RequetesCorrespondanceCahierTexte() {
  static TRequetesCorrespondanceBase LDefaut;
  // The reference can point into the installed object, so it must not be held across a call to
  // DefinirRequetesCorrespondanceCahierTexte, which may release it.
  return RequetesDefinies() ? *RequetesDefinies() : LDefaut;
}

void DefinirRequetesCorrespondanceCahierTexte(std::shared_ptr<IRequetesCorrespondanceCahierTexte> ARequetes) {
  RequetesDefinies() = std::move(ARequetes);
}

std::shared_ptr<IChoixCahiersDeTextes> DefinirChoixCahiersDeTextes(std::shared_ptr<IChoixCahiersDeTextes> AChoix) {
  // The former choice is handed back so that a caller can install its own for a while and then
  // restore it.
  std::shared_ptr<IChoixCahiersDeTextes> Ancien = std::move(ChoixInstalle());
  ChoixInstalle() = std::move(AChoix);
  return Ancien;
}

// Building.

void LibererCorrespondanceCahierTexte() { Table().reset(); }

// Replaces any earlier table. Entries 10 and 11 of course 5, given in that order, make one heading
// for the teachers and subject, one course row carrying entry 10, and two entry rows.
void ConstruireCorrespondanceCahierTexte(const TCardinalDynArray& ACahiers) {
  Table() = std::make_unique<TXiCorrespondanceCahierTexte>();
  TXiCorrespondanceCahierTexte& T = *Table();
  IRequetesCorrespondanceCahierTexte& R = RequetesCorrespondanceCahierTexte();
  for (const Cardinal E : ACahiers) {
    TypeCahierDeTexte Cahier;
    TypeCours Cours;
    // An entry that cannot be read, or whose old course cannot, gets no row, so the table can end
    // up empty.
    if (!LireCahier(E, Cahier) || !LireCours(Cahier.NumeroCours, Cours)) continue;
    const Cardinal Ancien = Cahier.NumeroCours;
    TLigneCDT Base;
    Base.TableauProfs = R.ProfesseursDeCours(Ancien);
    for (const Cardinal P : Base.TableauProfs) {
      if (!Base.NomsProfesseur.empty()) Base.NomsProfesseur += u"/";
      Base.NomsProfesseur += R.NomProfesseur(P);
    }
    Base.NumeroMatiere = Cours.NumeroMatiere;

    TLigneCDT Cle = Base;
    Cle.LigneDeCumul = true;
    // One heading per pair of joined names and subject. The teachers' numbers are not part of the
    // key, so different teachers with identical names share a heading.
    if (T.NumeroDeCle(T.FIndexProfsMatiere, Cle) == 0) {
      TLigneCDT Entete = Base;
      Entete.LigneDeCumul = true;
      Entete.Visible = true;
      T.Creer(Entete);
    }
    // Setting these two fields is enough, as they are the whole key of FIndexAncienCours.
    TLigneCDT CleCours;
    CleCours.NumeroAncienCours = Ancien;
    CleCours.LigneCoursCumul = true;
    if (T.NumeroDeCle(T.FIndexAncienCours, CleCours) == 0) {
      TLigneCDT LigneCours = Base;
      LigneCours.NumeroAncienCours = Ancien;
      // The course row carries the first entry met for its course, and ChoisirNouveauCours uses
      // that entry's weeks when the choice is made on this row.
      LigneCours.NumeroCahierTexte = E;
      LigneCours.LigneCoursCumul = true;
      LigneCours.Visible = true;
      T.Creer(LigneCours);
    }
    // Unlike the two rows above, this one is made without looking for an existing row, so a number
    // repeated in ACahiers gives two entry rows. Visible is not set: DeployerLigne is what reveals
    // these rows.
    TLigneCDT LigneCahier = Base;
    LigneCahier.NumeroAncienCours = Ancien;
    LigneCahier.NumeroCahierTexte = E;
    T.Creer(LigneCahier);
  }
}

// Choices on the screen.

Cardinal CahierDeTexteDeCoursEtDomaine(Cardinal ACours, const TypeDomaine& ADomaine) {
  TXiCahierDeTexte* T = Cahiers();
  if (!T || ACours == 0) return 0;
  TypeCahierDeTexte Cle;
  Cle.NumeroCours = ACours;
  Cle.Domaine = ADomaine;
  // Course and weeks are searched together as one key; 0 means no such entry.
  return T->NumeroDeCle(T->FIndexCoursDomaine, Cle);
}

bool ChoisirNouveauCours(Cardinal ALigne, Cardinal ANouveau, const std::function<bool(const String&)>& AQuestion) {
  TXiCorrespondanceCahierTexte* T = Table().get();
  TLigneCDT L;
  if (!T || !T->LireArticle(ALigne, L) || L.LigneDeCumul) return false;
  TypeCahierDeTexte Cahier;
  // Choosing 0 withdraws the choice and needs no question, since there is nothing to merge with.
  if (ANouveau != 0 && LireCahier(L.NumeroCahierTexte, Cahier)) {
    const Cardinal Existant = CahierDeTexteDeCoursEtDomaine(ANouveau, Cahier.Domaine);
    // Another entry already holds the new course for the same weeks, so the two would be merged.
    // Without a question function the answer counts as no, and no row has been changed yet.
    if (Existant != 0 && Existant != L.NumeroCahierTexte && !(AQuestion && AQuestion(cQuestionFusionCahiers)))
      return false;
  }
  // The choice goes to all rows of the old course, the course row and the entry rows alike, so
  // they agree whichever of them was clicked.
  for (const Cardinal N : T->ListeNumerosDeChamp(T->FIndexAncienCours, &TLigneCDT::NumeroAncienCours,
                                                 L.NumeroAncienCours)) {
    TLigneCDT M = T->Lire(N);
    M.NumeroNouveauCours = ANouveau;
    T->Modifier(N, M);
  }
  return true;
}

void DeployerLigne(Cardinal ALigne) {
  TXiCorrespondanceCahierTexte* T = Table().get();
  TLigneCDT L;
  if (!T || !T->LireArticle(ALigne, L) || !L.LigneCoursCumul) return;
  L.CDTDeployer = !L.CDTDeployer;
  T->Modifier(ALigne, L);
  for (const Cardinal N : T->LignesCahiersDeCours(L.NumeroAncienCours)) {
    TLigneCDT M = T->Lire(N);
    // Flipped, not copied from CDTDeployer: the two stay in step only while nothing else writes
    // Visible on these rows. The change moves rows within FIndexAffichage, so ranks read before
    // this call no longer hold.
    M.Visible = !M.Visible;
    T->Modifier(N, M);
  }
}

bool AuMoinsUneLigneSansCours() {
  TXiCorrespondanceCahierTexte* T = Table().get();
  if (!T) return false;
  for (const Cardinal N : T->ListeNumeros()) {
    const TLigneCDT L = T->Lire(N);
    // Course rows count as well as entry rows; only headings are passed over, as they never
    // receive a course.
    if (!L.LigneDeCumul && L.NumeroNouveauCours == 0) return true;
  }
  return false;
}

// Applying.

void FusionnerCahiersDeTexte(Cardinal ACahierA, Cardinal ACahierB) {
  if (ACahierA == 0 || ACahierB == 0) return;
  if (AccederCahier(ACahierB)) {
    const auto* Elements = TableCourante<TXiRelationCahierDeTexteElement>();
    const auto* Liens = TableCourante<TXiRelationDocumentJointTAF>();
    const auto* Contenus = TableCourante<TXiContenuDeCours>();
    const auto* Travaux = TableCourante<TXiTravailAFaire>();
    // Moves the attachment links from the old element to its copy, so that they follow the copy
    // and not the element about to go with its entry. The rest of each link is written back as
    // read.
    const auto Repointer = [&](TypeGenreElementCDT AGenre, Cardinal AAncien, Cardinal ANouveau) {
      if (!Liens) return;
      for (const Cardinal N : Liens->RelationsDeElement(AGenre, AAncien)) {
        TypeRelationDocumentJointTAF R;
        if (!Liens->LireArticle(N, R)) continue;
        R.NumeroElementCDT = ANouveau;
        ModifierRelationDocumentJointTAF(N, R);
      }
    };
    if (Elements && Contenus)
      for (const Cardinal N : Elements->ElementsDeCahierDeTexte(ACahierA, tGECDT_ContenuDeCours)) {
        TypeContenuDeCours C;
        // Filled in by the creation; the links are repointed only when that answered true, so
        // never to number 0.
        Cardinal Cree = 0;
        if (Contenus->LireArticle(N, C) &&
            CreerContenuDeCahierDeTexte(ACahierB, C.NumeroCategorie, C.Titre, C.Libelle, Cree))
          Repointer(tGECDT_ContenuDeCours, N, Cree);
      }
    // Same treatment for the homework, which keeps its kind, text and date.
    if (Elements && Travaux)
      for (const Cardinal N : Elements->ElementsDeCahierDeTexte(ACahierA, tGECDT_TravailAFaire)) {
        TypeTravailAFaire W;
        Cardinal Cree = 0;
        if (Travaux->LireArticle(N, W) && CreerTravailAFaireDeCahierDeTexte(ACahierB, W.GenreTAF, W.Libelle, W.Date, Cree))
          Repointer(tGECDT_TravailAFaire, N, Cree);
      }
  }
  // Comes last because the loops above still read the elements and links of entry A.
  if (AccederCahier(ACahierA)) SupprimerCahierDeTexteCourant();
}

void AppliquerCorrespondanceCahierTexte() {
  TXiCorrespondanceCahierTexte* T = Table().get();
  if (!T) return;
  const TCardinalDynArray Ordre = T->FIndexCahier->ListeNumeros();
  for (size_t I = 0; I < Ordre.size(); ++I) {
    const TLigneCDT L = T->Lire(Ordre[I]);
    if (!TXiCorrespondanceCahierTexte::EstLigneCahier(L)) continue;
    TypeCahierDeTexte Cahier;
    // The entry is read again from the base and made current, as the deletion and the change of
    // course below act on the current record.
    if (!LireCahier(L.NumeroCahierTexte, Cahier) || !AccederCahier(L.NumeroCahierTexte)) continue;
    // An entry row still without a new course means that its entry is deleted.
    if (L.NumeroNouveauCours == 0) {
      SupprimerCahierDeTexteCourant();
      continue;
    }
    // Looked up in the base as it stands now, so earlier moves count. If entries 10 and 12 share
    // the same weeks and both go to course 8, entry 10 moves first; entry 12 then finds it there
    // and is merged into it.
    const Cardinal Existant = CahierDeTexteDeCoursEtDomaine(L.NumeroNouveauCours, Cahier.Domaine);
    bool Fusion = false;
    if (Existant != 0 && Existant != L.NumeroCahierTexte) {
      // Merged when that entry is no entry of the table, or its row has been applied already.
      Fusion = true;
      for (const Cardinal N : T->ListeNumerosDeChamp(T->FIndexNumeroCahier, &TLigneCDT::NumeroCahierTexte, Existant)) {
        if (!TXiCorrespondanceCahierTexte::EstLigneCahier(T->Lire(N))) continue;
        const auto Position = std::find(Ordre.begin(), Ordre.end(), N);
        // An entry whose row comes later has yet to be applied, so there is no merge. If 10 goes
        // from course 5 to 6 and 11 from 6 to 7, entry 10 takes course 6 although 11 is still
        // there, and 11 leaves at its own turn.
        Fusion = Position != Ordre.end() && static_cast<size_t>(Position - Ordre.begin()) < I;
        break;
      }
    }
    if (Fusion)
      FusionnerCahiersDeTexte(L.NumeroCahierTexte, Existant);
    else
      ModifierCoursDuCahierDeTexteCourant(L.NumeroNouveauCours);
  }
}

bool AssocierCahiersDeTexteAuxNouveauxCours(const TCardinalDynArray& ACahiers, IChoixCahiersDeTextes* AChoix) {
  struct TLiberation {
    // The destructor frees the working table on every way out, exceptions included. Nothing may
    // therefore keep a pointer to the table after this function returns.
    ~TLiberation() { LibererCorrespondanceCahierTexte(); }
  } Liberation;
  ConstruireCorrespondanceCahierTexte(ACahiers);
  // Nothing to match is a success, and no choice is asked for.
  if (Table()->NombreArticles() == 0) return true;
  // The caller's choice wins over the installed one; with neither, the default is used, which
  // refuses whenever there are rows.
  IChoixCahiersDeTextes* Choix = AChoix ? AChoix : ChoixInstalle().get();
  TChoixCahiersDeTextesParDefaut Defaut;
  if (!Choix) Choix = &Defaut;
  // A refusal returns before AppliquerCorrespondanceCahierTexte, so the choices on the rows are
  // dropped with the table.
  if (!Choix->Choisir(*Table())) return false;
  AppliquerCorrespondanceCahierTexte();
  return true;
}

// Values of the current row.

Cardinal ClasseDuCoursAncien() {
  TLigneCDT L;
  return LigneCourante(L) ? RequetesCorrespondanceCahierTexte().ClasseDeCours(L.NumeroAncienCours) : 0;
}
Cardinal GroupeDuCoursAncien() {
  TLigneCDT L;
  return LigneCourante(L) ? RequetesCorrespondanceCahierTexte().GroupeDeCours(L.NumeroAncienCours) : 0;
}

bool DomaineDuCahierCourant(TypeDomaine& ADomaine) {
  TLigneCDT L;
  TypeCahierDeTexte C;
  if (!LigneCourante(L) || !LireCahier(L.NumeroCahierTexte, C)) return false;
  // Written only on success; on false the caller's weeks are unchanged.
  ADomaine = C.Domaine;
  return true;
}

TDateTime DateDuCoursDansCahierDeTexte(Cardinal ACours) {
  TypeDomaine D;
  TypeCours C;
  // Empty weeks are turned down here because the next line needs a first week. The date is that of
  // the given course in the first week of the current row's entry.
  if (!DomaineDuCahierCourant(D) || !LireCours(ACours, C) || D.EstVide()) return 0;
  return RequetesCorrespondanceCahierTexte().DateDuCoursEnSemaine(C, D.PremiereSemaine());
}

TDateTime DateDuCoursAncienDansDomaine(const TypeDomaine& ADomaine) {
  TLigneCDT L;
  TypeCours C;
  // The reverse pairing: the old course of the current row, dated in the first week of the given
  // weeks.
  if (!LigneCourante(L) || !LireCours(L.NumeroAncienCours, C) || ADomaine.EstVide()) return 0;
  return RequetesCorrespondanceCahierTexte().DateDuCoursEnSemaine(C, ADomaine.PremiereSemaine());
}

Cardinal CoursProposeParDefaut() {
  TLigneCDT L;
  TypeCours Ancien;
  if (!LigneCourante(L) || !LireCours(L.NumeroAncienCours, Ancien)) return 0;
  IRequetesCorrespondanceCahierTexte& R = RequetesCorrespondanceCahierTexte();
  const Cardinal Classe = R.ClasseDeCours(L.NumeroAncienCours);
  // The group is looked up only when the old course has no class, so at most one of the two
  // numbers is non-zero.
  const Cardinal Groupe = Classe != 0 ? 0 : R.GroupeDeCours(L.NumeroAncienCours);
  for (const Cardinal K : R.CoursSimilairesDeClasseOuGroupe(Ancien, Classe, Groupe)) {
    TypeCours C;
    // The intersection with the full year must hold at least one week, which passes over courses
    // placed in no week. The first that qualifies is proposed, in the order the query gives.
    if (LireCours(K, C) && !(C.DomaineCours * DomaineAnneeComplete).EstVide()) return K;
  }
  return 0;
}

// The choices without window.

TChoixCahiersDeTextesParDefaut::TChoixCahiersDeTextesParDefaut(std::function<void(const String&)> ASortie)
    : FSortie(std::move(ASortie)) {}

// Reports each entry without a course and always refuses, so an import run without a window stops
// rather than deleting or moving entries unasked.
bool TChoixCahiersDeTextesParDefaut::Choisir(TXiCorrespondanceCahierTexte& ATable) {
  for (const Cardinal N : ATable.FIndexCahier->ListeNumeros()) {
    const TLigneCDT L = ATable.Lire(N);
    if (!TXiCorrespondanceCahierTexte::EstLigneCahier(L)) continue;
    Ecrire(FSortie, u"Cahier de textes " + Nombre(L.NumeroCahierTexte) + u" sans cours (ancien cours " +
                        Nombre(L.NumeroAncienCours) + u", " + L.NomsProfesseur + u")");
  }
  Ecrire(FSortie, cMessageImportAnnule);
  return false;
}

namespace {

// A whole decimal number of at most 10 digits within 32 bits.
bool LireNombre(std::u16string_view ATexte, Cardinal& AValeur) {
  while (!ATexte.empty() && (ATexte.front() == u' ' || ATexte.front() == u'\t')) ATexte.remove_prefix(1);
  while (!ATexte.empty() && (ATexte.back() == u' ' || ATexte.back() == u'\t')) ATexte.remove_suffix(1);
  // Ten digits cannot overflow the 64-bit sum: 9999999999 is read whole and then refused by the
  // 32-bit limit, 4294967295. Leading zeros count as digits, so eleven characters are refused
  // whatever their value.
  if (ATexte.empty() || ATexte.size() > 10) return false;
  uint64_t V = 0;
  for (const char16_t C : ATexte) {
    if (C < u'0' || C > u'9') return false;
    V = V * 10 + static_cast<uint64_t>(C - u'0');
  }
  if (V > 0xFFFFFFFFu) return false;
  AValeur = static_cast<Cardinal>(V);
  return true;
}

}  // namespace

bool LireFichierCahiersDeTextes(const String& AChemin, std::vector<TChoixCahierFichier>& AChoix, String& AErreur) {
  AChoix.clear();
  const auto Refus = [&](Integer ALigne, const String& ATexte) {
    AChoix.clear();
    AErreur = AChemin + (ALigne > 0 ? u", ligne " + Nombre(static_cast<Cardinal>(ALigne)) : String()) + u" : " + ATexte;
    return false;
  };
  // Binary mode leaves line ends untouched on every platform; the carriage return is removed by
  // hand below.
  std::ifstream F(StringVersUtf8(AChemin), std::ios::binary);
  if (!F) return Refus(0, u"fichier illisible");
  std::set<Cardinal> Vus;
  std::string Ligne;
  Integer Numero = 0;
  char Car;
  bool Fin = false;
  while (!Fin) {
    Ligne.clear();
    bool TropLongue = false;
    // Read byte by byte so that an overlong line is refused at the limit and not loaded whole. A
    // carriage return or a byte order mark counts towards that limit.
    while (true) {
      if (!F.get(Car)) {
        Fin = true;
        break;
      }
      if (Car == '\n') break;
      if (static_cast<Integer>(Ligne.size()) >= cLongueurMaxLigneFichierCahiers) {
        TropLongue = true;
        break;
      }
      Ligne.push_back(Car);
    }
    // The end right after a line break is not a further line, while a last line without a break is
    // still handled.
    if (Fin && Ligne.empty()) break;
    ++Numero;
    if (TropLongue) return Refus(Numero, u"ligne trop longue");
    if (!Ligne.empty() && Ligne.back() == '\r') Ligne.pop_back();
    // A UTF-8 byte order mark is dropped from the first line; otherwise its number would be
    // refused as not decimal.
    if (Numero == 1 && Ligne.rfind("\xEF\xBB\xBF", 0) == 0) Ligne.erase(0, 3);
    // Blank lines are skipped after being counted, so the line numbers in messages match the file.
    if (Ligne.find_first_not_of(" \t") == std::string::npos) continue;
    if (static_cast<Integer>(AChoix.size()) >= cNombreMaxLignesFichierCahiers) return Refus(Numero, u"trop de lignes");
    const String Texte = Utf8VersString(Ligne);
    const size_t Separateur = Texte.find(u';');
    TChoixCahierFichier C;
    C.Ligne = Numero;
    // Exactly one semicolon is needed. "12;34" gives entry 12 to course 34 and "12;0" leaves entry
    // 12 without a course; "0;34" and "12;34;" are refused.
    if (Separateur == String::npos || Texte.find(u';', Separateur + 1) != String::npos ||
        !LireNombre(std::u16string_view(Texte).substr(0, Separateur), C.Cahier) ||
        !LireNombre(std::u16string_view(Texte).substr(Separateur + 1), C.Cours) || C.Cahier == 0)
      return Refus(Numero, u"attendu « numéro du cahier;numéro du cours »");
    // A second line for the same entry is refused even if it names the same course.
    if (!Vus.insert(C.Cahier).second) return Refus(Numero, u"cahier de textes " + Nombre(C.Cahier) + u" déjà choisi");
    AChoix.push_back(C);
  }
  AErreur.clear();
  return true;
}

TChoixCahiersDeTextesFichier::TChoixCahiersDeTextesFichier(String AChemin, std::function<void(const String&)> ASortie)
    : FChemin(std::move(AChemin)), FSortie(std::move(ASortie)) {}

bool TChoixCahiersDeTextesFichier::Choisir(TXiCorrespondanceCahierTexte& ATable) {
  std::vector<TChoixCahierFichier> Choix;
  // Keeps the error in FErreur as well as sending it out, then adds the cancellation message.
  const auto Refus = [&](const String& AErreur) {
    FErreur = AErreur;
    Ecrire(FSortie, FErreur);
    Ecrire(FSortie, cMessageImportAnnule);
    return false;
  };
  if (!LireFichierCahiersDeTextes(FChemin, Choix, FErreur)) return Refus(FErreur);
  // Every line checked before any row is written.
  std::vector<Cardinal> Lignes;
  for (const TChoixCahierFichier& C : Choix) {
    Cardinal Ligne = 0;
    // Course rows can carry the same entry number, so only an entry row is accepted; none found
    // means that the file names an entry outside this table.
    for (const Cardinal N : ATable.ListeNumerosDeChamp(ATable.FIndexNumeroCahier, &TLigneCDT::NumeroCahierTexte, C.Cahier))
      if (TXiCorrespondanceCahierTexte::EstLigneCahier(ATable.Lire(N))) Ligne = N;
    TypeCours Cours;
    if (Ligne == 0)
      return Refus(FChemin + u", ligne " + Nombre(static_cast<Cardinal>(C.Ligne)) + u" : le cahier de textes " +
                   Nombre(C.Cahier) + u" n'est pas un cahier de textes sans cours");
    // Course 0 is a valid choice, meaning no course, and is not looked up.
    if (C.Cours != 0 && !LireCours(C.Cours, Cours))
      return Refus(FChemin + u", ligne " + Nombre(static_cast<Cardinal>(C.Ligne)) + u" : le cours " + Nombre(C.Cours) +
                   u" n'existe pas");
    Lignes.push_back(Ligne);
  }
  // The file must cover the table in full. An entry left out would keep course 0 and be deleted on
  // applying, so the omission is refused instead.
  for (const Cardinal N : ATable.ListeNumeros()) {
    const TLigneCDT L = ATable.Lire(N);
    if (TXiCorrespondanceCahierTexte::EstLigneCahier(L) && std::find(Lignes.begin(), Lignes.end(), N) == Lignes.end())
      return Refus(FChemin + u" : aucun cours choisi pour le cahier de textes " + Nombre(L.NumeroCahierTexte));
  }
  // Writes only the entry rows, the ones that applying reads, whereas ChoisirNouveauCours sets all
  // rows of the old course. Two entries of one old course can thus go to different courses.
  for (size_t I = 0; I < Choix.size(); ++I) {
    TLigneCDT L = ATable.Lire(Lignes[I]);
    L.NumeroNouveauCours = Choix[I].Cours;
    ATable.Modifier(Lignes[I], L);
  }
  return true;
}

// The wrappers.

bool CreerContenuDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCategorie, const String& ATitre,
                                 const String& ALibelle, Cardinal& ANumeroCree) {
  return AppelGardeCreation<TXiContenuDeCours>(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S, Cardinal& N) {
    S.CreerDeCahierDeTexte(ANumeroCahierDeTexte, ANumeroCategorie, ATitre, ALibelle, N);
    // Assigned after the service has created the record; if the service raises, the caller's
    // number keeps its former value.
    ANumeroCree = N;
  });
}

bool ModifierContenuDeCours(Cardinal ANumeroContenuDeCours, const TypeContenuDeCours& AContenuDeCours) {
  return AppelGarde(&GetServiceContenuDeCours,
                    [&](IServiceContenuDeCours& S) { S.ModifierSurModele(ANumeroContenuDeCours, AContenuDeCours); });
}

bool SupprimerContenuDeCours(Cardinal ANumeroContenuDeCours, bool ASuppressionFichierExterne) {
  return AppelGarde(&GetServiceContenuDeCours,
                    [&](IServiceContenuDeCours& S) { S.Supprimer(ANumeroContenuDeCours, ASuppressionFichierExterne); });
}

bool ModifierRelationDocumentJointTAF(Cardinal ANumeroRelation, const TypeRelationDocumentJointTAF& ARelation) {
  return AppelGarde(&GetServiceRelationDocumentJointTAF,
                    [&](IServiceRelationDocumentJointTAF& S) { S.Modifier(ANumeroRelation, ARelation); });
}

bool SupprimerRelationDocumentJointTAF(Cardinal ANumeroRelation, bool ASuppressionElementCDT) {
  return AppelGarde(&GetServiceRelationDocumentJointTAF,
                    [&](IServiceRelationDocumentJointTAF& S) { S.Supprimer(ANumeroRelation, ASuppressionElementCDT); });
}

bool CreerTravailAFaireDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenre,
                                       const String& ALibelle, TDateTime ADate, Cardinal& ANumeroCree) {
  return AppelGardeCreation<TXiTravailAFaire>(&GetServiceTravailAFaire, [&](IServiceTravailAFaire& S, Cardinal& N) {
    S.CreerDeCahierDeTexte(ANumeroCahierDeTexte, AGenre, ALibelle, ADate, N);
    // Same rule as for the contents: the number is meaningful only when the creation answers true.
    ANumeroCree = N;
  });
}

bool ModifierLibelleTravailAFaire(Cardinal ANumeroTravailAFaire, const String& ALibelle) {
  return AppelGarde(&GetServiceTravailAFaire,
                    [&](IServiceTravailAFaire& S) { S.ModifierLibelle(ANumeroTravailAFaire, ALibelle); });
}

bool ModifierDateTravailAFaire(Cardinal ANumeroTravailAFaire, TDateTime ADate) {
  return AppelGarde(&GetServiceTravailAFaire,
                    [&](IServiceTravailAFaire& S) { S.ModifierDate(ANumeroTravailAFaire, ADate); });
}

bool SupprimerTravailAFaire(Cardinal ANumeroTravailAFaire, bool ASuppressionFichierExterne) {
  return AppelGarde(&GetServiceTravailAFaire,
                    [&](IServiceTravailAFaire& S) { S.Supprimer(ANumeroTravailAFaire, ASuppressionFichierExterne); });
}

}  // namespace qv
