/*
 * Brings a timetabling product's data into the current school base, either by building a base from
 * it (ConstruireBaseDepuisKrT) or by recovering chosen kinds of data into an existing one
 * (RecupererDonneesKrT). The product's rows sit in the context's tables, and most carry a link to
 * their base record that starts at 0 and is written back once a record is created or matched.
 * Later steps read those links, so levels, teachers and subjects come before the classes, groups
 * and courses that name them. Base changes mostly go through guarded service calls, where a
 * refusal skips that item and the run goes on. Both entry points answer true on failure and keep
 * the same flag in the context's Echec.
 */
#include "imports/timetable/VltImportKrT.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "imports/MAJClassePostImport.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/VltImportCoursKrT.h"
#include "imports/timetable/VltImportProfesseursKrT.h"
#include "imports/timetable/VltSuiviGrilleKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/people/VltEleve.h"
#include "school/services/teaching/JournalBase.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/communication/ServiceParametresLibelle.interface.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/services/teaching/VltClasse.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/teaching/VltGroupe.h"
#include "school/services/teaching/VltMatiere.h"
#include "school/services/teaching/VltRelationMatiereEleve.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/services/teaching/VltService.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

namespace {

// The base record of that ident in the current base's table T; 0 when none.
template <class T>
Cardinal NumeroBaseImport(Cardinal AIdent) {
  const T* Table = TableCourante<T>();
  return Table && AIdent != 0 ? Table->NumeroDeIdent(AIdent) : 0;
}

// The other way round from NumeroBaseImport. Product rows store idents while the services take
// record numbers, so the two are used in pairs; an absent table or a number of 0 gives 0, which
// the rows read as "not linked".
template <class T>
Cardinal IdentBaseImport(Cardinal ANumero) {
  const T* Table = TableCourante<T>();
  return Table && ANumero != 0 ? Table->IdentDeNumero(ANumero) : 0;
}

// Every row of a product table, by number, read into R and passed to AFaire.
template <class T, class F>
void PourChaqueLigne(const T* ATable, F&& AFaire) {
  // A null table counts as an empty one, which lets callers pass an optional product table without
  // testing it first.
  if (!ATable) return;
  TypeParcoursXi Parcours;
  ATable->InitialiserParcours(Parcours);
  // One record is reused for the whole walk, so a callback that wants to keep a row must copy it.
  // The walk cannot be stopped early either: a return in the callback merely skips the current
  // row.
  typename T::TEnregistrement R;
  while (ATable->SuivantEtLire(Parcours, R)) AFaire(Parcours.FNumero, R);
}

// Null when no base is open for the guarded calls; the two dates below then come out as 0.
const TParametresAnnee* Annee() {
  const TBaseXiDor* Base = BaseXiDorAppelsGardes();
  return Base ? Base->Parametres<TParametresAnnee>() : nullptr;
}
TDateTime PremiereDateAnnee() { return Annee() ? std::floor(Annee()->GetPremiereDate()) : 0; }
TDateTime DerniereDateAnnee() { return Annee() ? std::floor(Annee()->GetDerniereDate()) : 0; }

// The Monday of the date's week (day 0 is a Saturday).
TDateTime LundiDeLaSemaine(TDateTime ADate) {
  // Day 2 is a Monday, and 2 + 5 = 7 leaves a remainder of 0. Day 10, a Tuesday, gives 15 mod 7 =
  // 1 and so Monday 9; day 1, a Sunday, gives 6 and so Monday -5. The large multiple of 7 keeps
  // the argument of fmod positive for days before 0, where the remainder would otherwise be
  // negative.
  const TDateTime Jour = std::floor(ADate);
  return Jour - static_cast<Integer>(std::fmod(Jour + 5.0 + 7.0 * 1000000.0, 7.0));
}

// In these kinds classes and groups receive their students as they are created; a recovery places
// them later, in AffecterElevesClassesEtGroupesKrT.
bool EstConstruction(Byte AGenre) {
  return AGenre == cGenreImportConstructionKRT || AGenre == cGenreImportConstructionZQ;
}
// Automatic runs have nobody to answer questions: they create no GAEV group, leave the groups'
// national names alone and report an exception through the journal without informing a user.
bool EstAutomatique(Byte AGenre) {
  return AGenre == cGenreImportMAJAutoCoursKRT || AGenre == cGenreImportMAJAutoCoursZQ;
}
// True for a student import as well as for a mere student update; code that must tell the two
// apart tests the set itself.
bool EleveDansDonnees(const TContexteImportKrT& AContexte) {
  return AContexte.Contient(I_KRT_Eleve) || AContexte.Contient(I_KRT_MAJEleve);
}
// The pointer is tested first, so a true answer also means that ImportConseils can be
// dereferenced, as the callers do straight away.
bool ConseilsAutorises(const TContexteImportKrT& AContexte) {
  return AContexte.ImportConseils &&
         TImportConseilsDeClasseKRT::EstAutorise(false, AContexte.Genre, AContexte.Donnees);
}

// Whether a product course-resource link of that genre names that product resource.
bool CoursNommeRessource(const TContexteImportKrT& AContexte, TypeGenreRessource AGenre, Cardinal AIdentKrT) {
  // Ident 0 is refused up front, because link rows without a resource would otherwise match a
  // resource without an ident.
  const TXiRelationCoursKrT* Liens = AContexte.Tables().XiRelationCoursKrT.get();
  if (!Liens || AIdentKrT == 0) return false;
  bool Trouve = false;
  PourChaqueLigne(Liens, [&](Cardinal, const TypeRelationCoursKrT& L) {
    if (L.GenreRessource == AGenre && L.IdentRessourceKrT == AIdentKrT) Trouve = true;
  });
  return Trouve;
}

// Whether the post-import class-update table has a row moving a student to that product
// resource (a class when AClasse).
bool MAJClasseVersRessourceKrT(Cardinal ANumeroKrT, bool AClasse) {
  // The rows hold record numbers of the product's tables, not idents. NewRessourceEstKrT has to be
  // checked because the same number may also belong to a base resource. Before the table has been
  // created the walk is empty and the answer is false.
  const TXiMAJClassePostImport* Table = TableMAJClassePostImport();
  bool Trouve = false;
  PourChaqueLigne(Table, [&](Cardinal, const TypeMAJClassePostImport& L) {
    if (L.NumeroNewRessource == ANumeroKrT && L.RessourceClasse == AClasse && L.NewRessourceEstKrT) Trouve = true;
  });
  return Trouve;
}

// Counts a membership row whatever its ATraiter mark or dates, and whether or not its student is
// linked to the base.
bool GroupeAMembresKrT(const TContexteImportKrT& AContexte, Cardinal AIdentGroupeKrT) {
  bool Trouve = false;
  PourChaqueLigne(AContexte.Tables().XiRelationGroupeEleveKrT.get(), [&](Cardinal, const TypeRelationGroupeEleveKrT& R) {
    if (R.IdGroupeKrT == AIdentGroupeKrT) Trouve = true;
  });
  return Trouve;
}

// The base student number of a product student linked to an existing base student; 0 otherwise.
Cardinal EleveBase(Cardinal ANumEleveVLT) {
  // Students are linked by record number, unlike classes, groups, subjects and teachers, which are
  // linked by ident. The number is therefore checked for existence and not converted.
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  return Eleves && ANumEleveVLT != 0 && Eleves->ArticleExiste(ANumEleveVLT) ? ANumEleveVLT : 0;
}

// Tells two kinds of 0 apart. ADonneSansBase is set when the product row exists but leads to no
// base teacher; it stays false when no teacher is given, when the product row cannot be read, or
// when the link leads to the base's empty teacher.
Cardinal ProfesseurBaseDeKrT(const TContexteImportKrT& AContexte, Cardinal AIdentKrT, bool& ADonneSansBase) {
  ADonneSansBase = false;
  const TXiProfesseurKrT* Produit = AContexte.Tables().XiProfesseurKrT.get();
  const TXiProfesseur* Professeurs = TableCourante<TXiProfesseur>();
  if (AIdentKrT == 0 || !Produit || !Professeurs) return 0;
  TypeProfesseurKrT P;
  if (!Produit->LireSiExiste(NumeroKrTDIdent(*Produit, AIdentKrT), P)) return 0;
  const Cardinal N = P.IdentProfesseurVLT != 0 ? Professeurs->NumeroDeIdent(P.IdentProfesseurVLT) : 0;
  if (N == 0) {
    ADonneSansBase = true;
    return 0;
  }
  return N == Professeurs->NumeroProfesseurVide() ? 0 : N;
}

}  // namespace

// Without a course import every subject is accepted, even a number that has no row. With one, a
// subject qualifies only if a product course or the replacement subject of a resource absence
// names its ident; this keeps unused subjects of the product out of the base.
bool MatiereKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroMatiereKrT) {
  if (!AContexte.Contient(I_KRT_Cours)) return true;
  const TTablesKrT& Tables = AContexte.Tables();
  TypeMatiereKrT M;
  if (!Tables.XiMatiereKrT || !Tables.XiMatiereKrT->LireSiExiste(ANumeroMatiereKrT, M) || M.Ident == 0) return false;
  bool Trouve = false;
  PourChaqueLigne(Tables.XiCoursKrT.get(), [&](Cardinal, const TypeCoursKrT& C) {
    if (C.IdentMatiereKrT == M.Ident) Trouve = true;
  });
  // The absences are searched only when no course named the subject. A subject used solely by a
  // replacement must still be created, or the absence import would have nothing to link to.
  if (!Trouve)
    PourChaqueLigne(Tables.XiAbsenceRessourceKrT.get(), [&](Cardinal, const TypeAbsenceRessourceKrT& A) {
      if (static_cast<Cardinal>(A.IdentMatiereRemplacantKrt) == M.Ident) Trouve = true;
    });
  return Trouve;
}

// A class is wanted as soon as one of the imported kinds of data refers to it: a recorded class
// change, a student, or a course link. Failing that, it is wanted only when everything is
// imported.
bool ClasseKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroClasseKrT) {
  const TTablesKrT& Tables = AContexte.Tables();
  TypeClasseKrT C;
  if (!Tables.XiClasseKrT || !Tables.XiClasseKrT->LireSiExiste(ANumeroClasseKrT, C)) return false;
  if (AContexte.Contient(I_KRT_MAJEleve) && MAJClasseVersRessourceKrT(ANumeroClasseKrT, true)) return true;
  // The ident is tested because students without a class carry 0 and would otherwise claim a class
  // without an ident.
  if (AContexte.Contient(I_KRT_Eleve) && C.Ident != 0) {
    bool Trouve = false;
    PourChaqueLigne(Tables.XiEleveKrT.get(), [&](Cardinal, const TypeEleveKrT& E) {
      if (E.IdClasseKrT == C.Ident) Trouve = true;
    });
    if (Trouve) return true;
  }
  if (AContexte.Contient(I_KRT_Cours) && CoursNommeRessource(AContexte, TypeGenreRessource::Classe, C.Ident)) return true;
  return AContexte.Contient(I_KRT_Tout);
}

// Same order of tests as for classes, with the membership table in place of the students' class
// field. The student update relies on recorded moves alone, whereas GroupeGAEVKrTAImporter also
// accepts mere membership in that case.
bool GroupeKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroGroupeKrT) {
  const TTablesKrT& Tables = AContexte.Tables();
  TypeGroupeKrT G;
  if (!Tables.XiGroupeKrT || !Tables.XiGroupeKrT->LireSiExiste(ANumeroGroupeKrT, G)) return false;
  if (AContexte.Contient(I_KRT_MAJEleve) && MAJClasseVersRessourceKrT(ANumeroGroupeKrT, false)) return true;
  if (AContexte.Contient(I_KRT_Eleve) && G.Ident != 0 && GroupeAMembresKrT(AContexte, G.Ident)) return true;
  if (AContexte.Contient(I_KRT_Cours) && CoursNommeRessource(AContexte, Groupe, G.Ident)) return true;
  return AContexte.Contient(I_KRT_Tout);
}

// Takes the product's ident, not its record number as the two tests above do; mixing them up would
// compile and answer for another group.
bool GroupeGAEVKrTAImporter(const TContexteImportKrT& AContexte, Cardinal AIdentGroupeKrT) {
  if (EleveDansDonnees(AContexte) && GroupeAMembresKrT(AContexte, AIdentGroupeKrT)) return true;
  if (AContexte.Contient(I_KRT_Cours) && CoursNommeRessource(AContexte, Groupe, AIdentGroupeKrT)) return true;
  return AContexte.Contient(I_KRT_Tout);
}

// The callbacks keep a raw pointer to the context. It must outlive them and stay at the same
// address: a copied context would carry callbacks that still work on the original.
void InstallerImporteursKrT(TContexteImportKrT& AContexte) {
  TContexteImportKrT* C = &AContexte;
  AContexte.MatiereKrTAImporter = [C](Cardinal N) { return MatiereKrTAImporter(*C, N); };
  AContexte.ClasseKrTAImporter = [C](Cardinal N) { return ClasseKrTAImporter(*C, N); };
  AContexte.GroupeKrTAImporter = [C](Cardinal N) { return GroupeKrTAImporter(*C, N); };
  AContexte.GroupeGAEVKrTAImporter = [C](Cardinal I) { return GroupeGAEVKrTAImporter(*C, I); };
  AContexte.ImporterMatieresKrT = [C] { ImporterMatieresKrT(*C); };
  AContexte.ImporterClassesKrT = [C] { ImporterClassesKrT(*C); };
  AContexte.ImporterGroupesKrT = [C] { ImporterGroupesKrT(*C); };
  AContexte.CreerCoursKrT = [C] { return CreerCoursKrT(*C); };
}

// The rows are copied out first because they must be created in order of start date, whereas the
// table is walked in its own order.
void ImporterJoursFeriesKrT(TContexteImportKrT& AContexte) {
  const TXiJourFerieKrT* Feries = AContexte.Tables().XiJourFerieKrT.get();
  std::vector<TypeJourFerieKrT> Jours;
  PourChaqueLigne(Feries, [&](Cardinal, const TypeJourFerieKrT& J) { Jours.push_back(J); });
  std::sort(Jours.begin(), Jours.end(), [](const auto& A, const auto& B) { return A.DateDebut < B.DateDebut; });
  for (const TypeJourFerieKrT& J : Jours) CreerJourFerieCourant(J.DateDebut, J.DateFin, false);
}

// Only unlinked subjects that pass the import test are handled, so a second run leaves those
// already linked alone.
void ImporterMatieresKrT(TContexteImportKrT& AContexte) {
  TXiMatiereKrT* Produit = AContexte.Tables().XiMatiereKrT.get();
  TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  if (!Produit || !Matieres) return;
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeMatiereKrT M;
    if (!Produit->LireSiExiste(N, M) || M.IdentMatiereVLT != 0 || !MatiereKrTAImporter(AContexte, N)) continue;
    // A subject without a code takes its label as code; creation, lookup and the row written back
    // all use that same code.
    if (M.CodeKrT.empty()) M.CodeKrT = M.LibelleKrT;
    Cardinal Base = 0;
    // After a successful creation the new subject is the table's current record. A refusal may
    // mean that the subject already exists, so the one with this label and code is looked up. If
    // neither gives a record the stored link stays 0 and a later run tries again.
    if (CreerMatiereEtAcceder(M.LibelleKrT, M.CodeKrT, 0, static_cast<Integer>(M.CouleurKrT), true, true))
      Base = Matieres->Courant().NumeroArticleCourant();
    else
      Base = NumeroMatiereDeLibelleEtCode(M.CodeKrT, M.LibelleKrT);
    M.IdentMatiereVLT = IdentBaseImport<TXiMatiere>(Base);
    Produit->Modifier(N, M);
  }
  // The students' choices are resolved through the links just written, so they can only come after
  // the loop.
  ImporterOptionsElevesKrT(AContexte);
}

// Counterpart of ImporterMatieresKrT that creates nothing: it links product subjects to base
// subjects that exist, then brings in the students' choices. Subjects without a match stay at 0
// and their choices are skipped.
void ApparierMatieresKrT(TContexteImportKrT& AContexte) {
  TXiMatiereKrT* Produit = AContexte.Tables().XiMatiereKrT.get();
  TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  if (!Produit || !Matieres) return;
  // Guards the base table's current record: the destructor restores it however the function is
  // left, an exception included. It cannot be copied, since a second destructor would restore a
  // second time.
  struct TCurseurMatieres {
    TXiMatiere& T;
    explicit TCurseurMatieres(TXiMatiere& AT) : T(AT) { T.Courant().Sauver(); }
    ~TCurseurMatieres() { T.Courant().Restaurer(); }
    TCurseurMatieres(const TCurseurMatieres&) = delete;
    TCurseurMatieres& operator=(const TCurseurMatieres&) = delete;
  } Curseur(*Matieres);
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeMatiereKrT M;
    if (!Produit->LireSiExiste(N, M)) continue;
    if (M.CodeKrT.empty()) M.CodeKrT = M.LibelleKrT;
    if (M.IdentMatiereVLT == 0) {
      // The stored correspondence when its subject is still in the base, else the subject of that
      // label and code.
      Cardinal Ident = IdentCorrespondanceVLT(M.LibelleKrT, M.CodeKrT, TypeCorrespondanceRessourceKrT::MatiereKrT);
      // A remembered correspondence can outlive its subject, so the ident is accepted only if it
      // still resolves to a record. Otherwise the lookup by code and label decides, and it may
      // well give 0.
      if (NumeroBaseImport<TXiMatiere>(Ident) == 0)
        Ident = IdentBaseImport<TXiMatiere>(NumeroMatiereDeLibelleEtCode(M.CodeKrT, M.LibelleKrT));
      M.IdentMatiereVLT = Ident;
    }
    Produit->Modifier(N, M);
  }
  ImporterOptionsElevesKrT(AContexte);
}

// Replaces the base choices of linked students with the product's. A student the product gives no
// usable choice for is never reached, so his existing choices stay.
void ImporterOptionsElevesKrT(TContexteImportKrT& AContexte) {
  const TTablesKrT& Tables = AContexte.Tables();
  const TXiRelationMatiereEleve* Choix = TableCourante<TXiRelationMatiereEleve>();
  if (!Tables.XiRelationMatiereEleveKrT || !Tables.XiEleveKrT || !Tables.XiMatiereKrT) return;
  std::vector<TypeRelationMatiereEleveKrT> Liens;
  PourChaqueLigne(Tables.XiRelationMatiereEleveKrT.get(),
                  [&](Cardinal, const TypeRelationMatiereEleveKrT& L) { Liens.push_back(L); });
  // Within a year this puts a student's choices side by side and in their order, which the loop
  // relies on to recognise when it moves to another student.
  std::stable_sort(Liens.begin(), Liens.end(), [](const auto& A, const auto& B) {
    return std::tie(A.Annee, A.IdentEleveKrT, A.Ordre) < std::tie(B.Annee, B.IdentEleveKrT, B.Ordre);
  });
  std::map<Cardinal, Cardinal> ElevesDeKrT;  // the product's ident to the base student
  PourChaqueLigne(Tables.XiEleveKrT.get(), [&](Cardinal, const TypeEleveKrT& E) {
    // A student without a base record gets no entry, so his rows are skipped below. If an ident
    // occurs twice the first row wins, as try_emplace does not overwrite.
    if (const Cardinal B = EleveBase(E.NumEleveVLT)) ElevesDeKrT.try_emplace(E.IdentKrT, B);
  });
  Cardinal Precedent = 0;
  for (const TypeRelationMatiereEleveKrT& L : Liens) {
    const auto Trouve = ElevesDeKrT.find(L.IdentEleveKrT);
    const Cardinal Eleve = Trouve != ElevesDeKrT.end() ? Trouve->second : 0;
    TypeMatiereKrT M;
    if (Eleve == 0 ||
        !Tables.XiMatiereKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiMatiereKrT, L.IdentMatiereKrT), M) ||
        M.IdentMatiereVLT == 0)
      continue;
    if (Eleve != Precedent && Choix) {
      // The numbers are gathered first and deleted after the walk, so the table does not change
      // while it is being read. Only choices of the year in hand are taken.
      TCardinalDynArray Anciens;
      PourChaqueLigne(Choix, [&](Cardinal N, const TypeRelationMatiereEleve& R) {
        if (R.NumeroEleve == Eleve && R.GenreAnnee == L.Annee) Anciens.push_back(N);
      });
      SupprimerRelationsMatiereEleve(Anciens);
    }
    Precedent = Eleve;
    // The ident is resolved again because the link may point to a subject that has since left the
    // base; such a choice is dropped.
    if (const Cardinal Matiere = NumeroBaseImport<TXiMatiere>(M.IdentMatiereVLT))
      AjouterMatiereALEleve(Matiere, Eleve, L.Ordre, false, L.Annee);
  }
}

// Creates the levels that have no link yet. A refused creation leaves the level unlinked, and
// classes of that level are then created without one.
void ImporterNiveauxKrT(TContexteImportKrT& AContexte) {
  TXiNiveauKrT* Produit = AContexte.Tables().XiNiveauKrT.get();
  if (!Produit || !TableCourante<TXiNiveau>()) return;
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeNiveauKrT L;
    if (!Produit->LireSiExiste(N, L) || L.IdentNiveauVLT != 0) continue;
    if (!AppelGardeCreation<TXiNiveau>(&GetServiceNiveau,
                                       [&](IServiceNiveau& S, Cardinal& Cree) { S.Creer(L.Libelle, Cree); }))
      continue;
    // The created level is the table's current record at this point. Its number is taken at once,
    // because the calls that follow need it and the link is made from it.
    const Cardinal Base = TableCourante<TXiNiveau>()->Courant().NumeroArticleCourant();
    // The text and its publication mark go in separate guarded calls whose results are not used: a
    // refusal of either still leaves the level linked.
    AppelGarde(&GetServiceNiveau, [&](IServiceNiveau& S) { S.ModifierTexteInformatif(Base, L.TexteInformatif); });
    AppelGarde(&GetServiceNiveau,
               [&](IServiceNiveau& S) { S.ModifierPublierTexteInformatif(Base, L.PublierTexteInformatif); });
    L.IdentNiveauVLT = IdentBaseImport<TXiNiveau>(Base);
    Produit->Modifier(N, L);
  }
}

// One product teacher without a base counterpart is enough to set AManquant, even if the other was
// found. ImporterClassesKrT ignores the flag and sets whoever it has;
// MettreAJourProfesseursPrincipauxKrT gives up on the class.
void ProfesseursPrincipauxKrT(const TContexteImportKrT& AContexte, Cardinal AIdentPP1KrT, Cardinal AIdentPP2KrT,
                              Cardinal& AProf1, Cardinal& AProf2, bool& AManquant) {
  bool M1 = false, M2 = false;
  AProf1 = ProfesseurBaseDeKrT(AContexte, AIdentPP1KrT, M1);
  AProf2 = ProfesseurBaseDeKrT(AContexte, AIdentPP2KrT, M2);
  AManquant = M1 || M2;
}

// Places students for the whole school year. A zero argument means an unlinked class and makes the
// call do nothing, so callers may pass the result of a lookup directly.
void AffecterElevesClasseKrT(TContexteImportKrT& AContexte, Cardinal AIdentClasseKrT, Cardinal ANumeroClasse) {
  if (ANumeroClasse == 0 || AIdentClasseKrT == 0) return;
  const TDateTime Debut = PremiereDateAnnee(), Fin = DerniereDateAnnee();
  PourChaqueLigne(AContexte.Tables().XiEleveKrT.get(), [&](Cardinal, const TypeEleveKrT& E) {
    // A row staged by the matcher names a candidate the operator has not confirmed yet.
    if (E.IdClasseKrT != AIdentClasseKrT || E.NumEleveCorrespondance != 0) return;
    if (const Cardinal Eleve = EleveBase(E.NumEleveVLT)) AffecterEleveALaClasseParService(Eleve, ANumeroClasse, Debut, Fin);
  });
}

// Creates the wanted classes that have no link, with main teachers, level and notation kind, and
// writes the link back. Teachers and levels must have been imported before, since both are found
// through their own links.
void ImporterClassesKrT(TContexteImportKrT& AContexte) {
  TTablesKrT& Tables = AContexte.Tables();
  TXiClasseKrT* Produit = Tables.XiClasseKrT.get();
  if (!Produit || !TableCourante<TXiClasse>()) return;
  const bool Conseils = ConseilsAutorises(AContexte);
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeClasseKrT C;
    if (!Produit->LireSiExiste(N, C)) continue;
    if (C.IdentClasseVLT == 0 && ClasseKrTAImporter(AContexte, N)) {
      const Cardinal Classe = CreerClasse(C.CodeKrT);
      // A refused class keeps its link at 0, and nothing else is attempted for it.
      if (Classe != 0) {
        Cardinal P1 = 0, P2 = 0;
        bool Manquant = false;
        ProfesseursPrincipauxKrT(AContexte, C.IdentPPrincipalKrT, C.IdentPPrincipal2KrT, P1, P2, Manquant);
        if (P1 != 0 || P2 != 0) ModifierProfsPrincipauxClasse(Classe, P1, P2);
        TypeNiveauKrT L;
        if (Tables.XiNiveauKrT &&
            Tables.XiNiveauKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiNiveauKrT, C.IdentNiveauKrT), L))
          if (const Cardinal Niveau = NumeroBaseImport<TXiNiveau>(L.IdentNiveauVLT)) ModifierNiveauClasse(Classe, Niveau, false);
        // Calendar 0 means that none is given. If several rows carry the same calendar number the
        // last one walked decides, as each match is passed to the service.
        if (C.NumCalendrier != 0)
          PourChaqueLigne(Tables.XiCalendrierKrT.get(), [&](Cardinal, const TypeCalendrierKrT& K) {
            if (K.NumCalendrier == C.NumCalendrier) ModifierGenreNotationClasse(Classe, K.TypeCalendrier);
          });
        if (EstConstruction(AContexte.Genre)) AffecterElevesClasseKrT(AContexte, C.Ident, Classe);
        C.IdentClasseVLT = IdentBaseImport<TXiClasse>(Classe);
        Produit->Modifier(N, C);
      }
    }
    // Outside the creation branch on purpose: classes linked before this run must be reported too.
    // The ident passed can be 0 when the class was not wanted or was refused.
    if (Conseils) AContexte.ImportConseils->ModifierClasse(C.Ident, C.IdentClasseVLT);
  }
}

// Brings the main teachers of classes already linked into line with the product, for the KRT kinds
// only. The base's empty class is left out, since unassigned data can point to it.
void MettreAJourProfesseursPrincipauxKrT(TContexteImportKrT& AContexte) {
  const Byte G = AContexte.Genre;
  if (G == cGenreImportConstructionZQ || G == cGenreImportRecuperationZQ || G == cGenreImportMAJAutoCoursZQ) return;
  TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!Classes) return;
  PourChaqueLigne(AContexte.Tables().XiClasseKrT.get(), [&](Cardinal, const TypeClasseKrT& C) {
    const Cardinal Classe = NumeroBaseImport<TXiClasse>(C.IdentClasseVLT);
    if (Classe == 0 || Classe == Classes->NumeroClasseVide()) return;
    Cardinal P1 = 0, P2 = 0;
    bool Manquant = false;
    ProfesseursPrincipauxKrT(AContexte, C.IdentPPrincipalKrT, C.IdentPPrincipal2KrT, P1, P2, Manquant);
    // A teacher the product names but the base does not know would come through as 0 and erase the
    // present one, so the class is left as it is.
    if (Manquant) return;
    const TypeClasse B = Classes->Lire(Classe);
    // Equal pairs need no service call. If the base holds 5 and 7 and the product gives 5 and
    // none, the call passes 5 and 0; if the product gives no main teacher at all, the base keeps
    // its own.
    if (P1 == B.NumeroProfPrincipal && P2 == B.NumeroProfPrincipal2) return;
    if (P1 != 0 || P2 != 0) ModifierProfsPrincipauxClasse(Classe, P1, P2);
  });
}

// Uses only the membership rows marked ATraiter, and places those students for the full year.
// Dated memberships belong to the GAEV groups and go through IntervallesGAEV.
void AffecterElevesGroupeKrT(TContexteImportKrT& AContexte, Cardinal ANumeroGroupe, Cardinal AIdentGroupeKrT) {
  if (ANumeroGroupe == 0 || AIdentGroupeKrT == 0) return;
  const TDateTime Debut = PremiereDateAnnee(), Fin = DerniereDateAnnee();
  PourChaqueLigne(AContexte.Tables().XiRelationGroupeEleveKrT.get(), [&](Cardinal, const TypeRelationGroupeEleveKrT& R) {
    if (R.IdGroupeKrT != AIdentGroupeKrT || !R.ATraiter) return;
    if (const Cardinal Eleve = EleveBase(R.NumEleveVLT)) AjouterEleveAuGroupe(Eleve, ANumeroGroupe, Debut, Fin);
  });
}

// Handles ordinary groups; GAEV groups are left to ImporterGroupesGAEVKrT, which works with dated
// memberships.
void ImporterGroupesKrT(TContexteImportKrT& AContexte) {
  TXiGroupeKrT* Produit = AContexte.Tables().XiGroupeKrT.get();
  if (!Produit || !TableCourante<TXiGroupe>()) return;
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeGroupeKrT G;
    if (!Produit->LireSiExiste(N, G) || G.IdentGroupeVLT != 0 || G.GAEV || !GroupeKrTAImporter(AContexte, N)) continue;
    // From here to the end of the loop body Groupe is the number of the new group and hides the
    // resource kind of the same name used elsewhere in the file.
    const Cardinal Groupe = CreerGroupeParService(G.NOM, false, false);
    if (Groupe == 0) continue;
    G.IdentGroupeVLT = IdentBaseImport<TXiGroupe>(Groupe);
    Produit->Modifier(N, G);
    if (EstConstruction(AContexte.Genre)) AffecterElevesGroupeKrT(AContexte, Groupe, G.Ident);
  }
}

// The day from which GAEV memberships are rewritten; what lies before it is kept.
TDateTime DateDebutGAEVKrT(const TContexteImportKrT& AContexte) {
  const TParametresAnnee* A = Annee();
  if (!A) return 0;
  if (AContexte.Contient(I_KRT_Tout) || AContexte.Contient(I_KRT_Cours)) {
    // Counted from the first day of the year's first week: a domain starting at week 3 gives that
    // day plus 14. Weeks 0 and 1 both give the day itself, as the offset is not allowed to go
    // below 0.
    const Integer Semaine = AContexte.DomaineImportCours.PremiereSemaine();
    return std::floor(A->GetPremiereDateSemaine()) + 7.0 * std::max<Integer>(Semaine - 1, 0);
  }
  const TDateTime Aujourdhui = AContexte.Aujourdhui != 0 ? AContexte.Aujourdhui : Now();
  // Today is held within the school year before going back to its Monday. The context may supply
  // the day; 0 there means the clock. When the year starts in midweek the Monday can fall a few
  // days before its first date.
  const TDateTime Jour = std::clamp(std::floor(Aujourdhui), PremiereDateAnnee(), DerniereDateAnnee());
  return LundiDeLaSemaine(Jour);
}

namespace {

// Both ends belong to the interval: a full week runs from a Monday to that Monday + 6.
struct TypeIntervalleDates {
  TDateTime Debut, Fin;
};

// The GAEV intervals of a product group's members from D on, by base student.
std::map<Cardinal, std::vector<TypeIntervalleDates>> IntervallesGAEV(const TContexteImportKrT& AContexte,
                                                                     Cardinal AIdentGroupeKrT, TDateTime AD) {
  std::map<Cardinal, std::vector<TypeIntervalleDates>> Effectifs;
  const TDateTime Derniere = DerniereDateAnnee();
  PourChaqueLigne(AContexte.Tables().XiRelationGroupeEleveKrT.get(), [&](Cardinal, const TypeRelationGroupeEleveKrT& R) {
    if (R.IdGroupeKrT != AIdentGroupeKrT) return;
    const Cardinal Eleve = EleveBase(R.NumEleveVLT);
    if (Eleve == 0) return;
    // The entry is made before the dates are looked at. A student whose memberships are all over
    // by AD thus keeps an empty list, which tells MettreAJourEffectifsGAEV to end what the base
    // still holds for him. With AD at day 100, a membership from 90 to 120 becomes 100 to 120.
    auto& Liste = Effectifs[Eleve];
    if (R.Fin > AD) Liste.push_back({std::max(AD, R.Debut), std::min(R.Fin, Derniere)});
  });
  return Effectifs;
}

// The dates of the group's tests (those of its teaching services) in which the student has a mark.
std::vector<TDateTime> DatesDevoirsNotes(Cardinal AGroupe, Cardinal AEleve) {
  // Goes from the group to its services, from those to their tests, and from those to the
  // student's marks. The last two walks are skipped when the step before found nothing. Two tests
  // on one day give the same date twice.
  std::set<Cardinal> Services;
  PourChaqueLigne(TableCourante<TXiService>(), [&](Cardinal N, const TypeService& S) {
    if (S.NumeroGroupe == AGroupe) Services.insert(N);
  });
  std::map<Cardinal, TDateTime> Devoirs;
  if (!Services.empty())
    PourChaqueLigne(TableCourante<TXiDevoir>(), [&](Cardinal N, const TypeDevoir& D) {
      if (Services.count(D.NumeroService)) Devoirs[N] = D.DateDevoir;
    });
  std::vector<TDateTime> Dates;
  if (!Devoirs.empty())
    PourChaqueLigne(TableCourante<TXiNoteDEleve>(), [&](Cardinal, const TypeNoteDEleve& Note) {
      if (Note.NumeroEleve != AEleve) return;
      if (const auto I = Devoirs.find(Note.NumeroDevoir); I != Devoirs.end()) Dates.push_back(I->second);
    });
  return Dates;
}

// Compares whole days with both ends included, so a time of day stored in a date does not matter.
bool EstDuGroupeALaDate(Cardinal AEleve, Cardinal AGroupe, TDateTime ADate) {
  bool Dedans = false;
  const TDateTime Jour = std::floor(ADate);
  PourChaqueLigne(TableCourante<TXiRelationRessourceEleve>(), [&](Cardinal, const TypeRelationRessourceEleve& R) {
    if (R.GenreRessource == Groupe && R.NumeroRessource == AGroupe && R.NumeroEleve == AEleve &&
        std::floor(R.DateDebut) <= Jour && Jour <= std::floor(R.DateFin))
      Dedans = true;
  });
  return Dedans;
}

// The memberships of a GAEV group brought to the product's from D on: each student's relations
// over D to the year's end are deleted (starting on or after D) or ended the day before D, then
// the product's intervals are added.
void MettreAJourEffectifsGAEV(Cardinal AGroupe, std::map<Cardinal, std::vector<TypeIntervalleDates>>& AEffectifs,
                              TDateTime AD) {
  const TXiRelationRessourceEleve* Relations = TableCourante<TXiRelationRessourceEleve>();
  if (!Relations) return;
  const TDateTime Derniere = DerniereDateAnnee();
  // Adds the students that the base has in the group from AD on but the product no longer lists.
  // Their empty entry makes the loop below end their membership; entries already present keep
  // their intervals.
  PourChaqueLigne(Relations, [&](Cardinal, const TypeRelationRessourceEleve& R) {
    if (R.GenreRessource == Groupe && R.NumeroRessource == AGroupe && R.DateFin >= AD && R.DateDebut <= Derniere)
      AEffectifs.try_emplace(R.NumeroEleve);
  });
  for (auto& Effectif : AEffectifs) {
    const Cardinal Eleve = Effectif.first;
    const auto& Intervalles = Effectif.second;
    TCardinalDynArray ASupprimer, AFinir;
    // Sorted into two lists during the walk and changed after it, so the table is not altered
    // while it is read.
    PourChaqueLigne(Relations, [&](Cardinal N, const TypeRelationRessourceEleve& R) {
      if (R.GenreRessource != Groupe || R.NumeroRessource != AGroupe || R.NumeroEleve != Eleve) return;
      // With AD at day 100, a relation from 80 to 150 is ended at day 99, one from 110 to 150 is
      // deleted, and one from 60 to 99 is left untouched as past history.
      if (R.DateFin < AD || R.DateDebut > Derniere) return;
      (R.DateDebut >= AD ? ASupprimer : AFinir).push_back(N);
    });
    AppelGardeTableau(&GetServiceRelationRessourceEleve, ASupprimer,
                      [](IServiceRelationRessourceEleve& S, const TCardinalDynArray& T, TypeOptionOperationTableau O) {
                        return S.SupprimerTableau(T, false, false, false, O);
                      });
    ModifierDateFinTableauRelations(AFinir, AD - 1);
    // Comes after the removals, so the new intervals do not meet the old relations they replace.
    for (const TypeIntervalleDates& I : Intervalles) AjouterEleveAuGroupe(Eleve, AGroupe, I.Debut, I.Fin);
    // A test of the group he has a mark in keeps him in the group for that test's week.
    for (const TDateTime Date : DatesDevoirsNotes(AGroupe, Eleve))
      if (!EstDuGroupeALaDate(Eleve, AGroupe, Date)) {
        // Membership is checked afresh for each test, so once a week has been added another test
        // in that week adds nothing. The product's intervals must already be in place, otherwise
        // weeks they cover would be added here too.
        const TDateTime Lundi = LundiDeLaSemaine(Date);
        AjouterEleveAuGroupe(Eleve, AGroupe, Lundi, Lundi + 6);
      }
  }
}

}  // namespace

// Creates or marks the GAEV groups and, unless ACreationSeule is set, brings their dated
// memberships into the base. It also takes the automatic update mark off linked groups that used
// to be GAEV.
void ImporterGroupesGAEVKrT(TContexteImportKrT& AContexte, bool ACreationSeule) {
  TXiGroupeKrT* Produit = AContexte.Tables().XiGroupeKrT.get();
  TXiGroupe* Groupes = TableCourante<TXiGroupe>();
  if (!Produit || !Groupes) return;
  const TDateTime D = DateDebutGAEVKrT(AContexte);
  const bool Auto = EstAutomatique(AContexte.Genre);
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeGroupeKrT G;
    if (!Produit->LireSiExiste(N, G)) continue;
    Cardinal Groupe = NumeroBaseImport<TXiGroupe>(G.IdentGroupeVLT);
    if (G.GAEV) {
      if (!GroupeGAEVKrTAImporter(AContexte, G.Ident)) continue;
      bool CreeIci = false;
      // Only a group that was never linked is created. One whose link no longer resolves has an
      // ident but a number of 0, and is left out by the test further down.
      if (!Auto && G.IdentGroupeVLT == 0) {
        Groupe = CreerGroupeParService(G.NOM, false, true);
        if (Groupe != 0) {
          G.IdentGroupeVLT = IdentBaseImport<TXiGroupe>(Groupe);
          // Stored in the product row, not just in a local, so that a later call filling a group
          // created by an earlier ACreationSeule call still knows that it is new.
          G.JusteCree = true;
          Produit->Modifier(N, G);
          CreeIci = true;
        }
      } else if (!Auto && Groupe != 0 && !Groupes->Lire(Groupe).MAJAutoDepuisKRT) {
        // An existing group linked by hand is switched to automatic updating, which its dated
        // memberships call for. An automatic run leaves the mark as it finds it.
        ModifierMAJAutoDepuisKRTGroupe(Groupe, true);
      }
      if (ACreationSeule || Groupe == 0) continue;
      auto Effectifs = IntervallesGAEV(AContexte, G.Ident, D);
      // A new group has no earlier memberships to end, so the intervals are simply added;
      // otherwise the existing relations have to be cut first.
      if (EstConstruction(AContexte.Genre) || CreeIci || G.JusteCree) {
        for (const auto& [Eleve, Intervalles] : Effectifs)
          for (const TypeIntervalleDates& I : Intervalles) AjouterEleveAuGroupe(Eleve, Groupe, I.Debut, I.Fin);
      } else {
        MettreAJourEffectifsGAEV(Groupe, Effectifs, D);
      }
    } else if (G.AncienGAEVVT && Groupe != 0) {
      ModifierMAJAutoDepuisKRTGroupe(Groupe, false);
    }
  }
}

// Restricted to the KRT kinds. A group's code is passed on even when it is empty, so the base name
// follows the product in that case too.
void ImporterCodesSconetGroupesKrT(TContexteImportKrT& AContexte) {
  const Byte K = AContexte.Genre;
  if (K != cGenreImportConstructionKRT && K != cGenreImportRecuperationKRT && K != cGenreImportMAJAutoCoursKRT) return;
  PourChaqueLigne(AContexte.Tables().XiGroupeKrT.get(), [&](Cardinal, const TypeGroupeKrT& G) {
    if (const Cardinal Groupe = NumeroBaseImport<TXiGroupe>(G.IdentGroupeVLT)) ModifierNomGroupeGEPGroupe(Groupe, G.CodeSCONET);
  });
}

namespace {

// Needs both ends of the link: the class through its ident link, which must still resolve, and the
// MEF through a base number stored directly in its row. Must run after the classes have been
// created.
void ImporterRelationsClasseMEFKrT(TContexteImportKrT& AContexte) {
  const TTablesKrT& Tables = AContexte.Tables();
  PourChaqueLigne(Tables.XiRelationClasseMefKRT.get(), [&](Cardinal, const TypeRelationClasseMefKRT& L) {
    TypeClasseKrT C;
    TypeMEFKrT M;
    if (!Tables.XiClasseKrT || !Tables.XiMEFKrT ||
        !Tables.XiClasseKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiClasseKrT, L.IdentClasse), C) ||
        !Tables.XiMEFKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiMEFKrT, L.IdentMef), M) || M.NumeroVLT == 0)
      return;
    if (const Cardinal Classe = NumeroBaseImport<TXiClasse>(C.IdentClasseVLT)) CreerRelationClasseMEFCourant(Classe, M.NumeroVLT);
  });
}

}  // namespace

// Recomputes the stored hours of subject services. The stored values are gathered first because
// the service call writes to the table being walked; services whose volume is already right cause
// no call.
void RecalculerVolumesHorairesServices() {
  std::vector<std::pair<Cardinal, Cardinal>> Volumes;
  PourChaqueLigne(TableCourante<TXiService>(), [&](Cardinal N, const TypeService& S) {
    if (S.GenreService == GS_Matiere) Volumes.emplace_back(N, S.VolumeHoraire);
  });
  for (const auto& [N, Stocke] : Volumes) {
    // Plain copies are needed because a structured binding cannot be captured by a lambda before
    // C++20.
    const Cardinal Numero = N, Volume = TService::CalculVolumeHoraire(N);
    if (Volume != Stocke)
      AppelGarde(&GetServiceService, [&](IServiceService& S) { S.ModifierVolumeHoraire(Numero, Volume); });
  }
}

// The order matters: classes look up levels and teachers, and the MEF relations look up classes.
// The progress moves five times here, so adding or removing a step means adjusting whatever total
// the progress was given.
void ImporterRessourcesKrT(TContexteImportKrT& AContexte) {
  ImporterNiveauxKrT(AContexte);
  AContexte.Avancer();
  ImporterProfesseursKrT(AContexte, false);
  AContexte.Avancer();
  ImporterMotifsAbsenceKrT(AContexte);
  ImporterClassesKrT(AContexte);
  AContexte.Avancer();
  ImporterRelationsClasseMEFKrT(AContexte);
  ImporterGroupesKrT(AContexte);
  AContexte.Avancer();
  ImporterGroupesGAEVKrT(AContexte, false);
  AContexte.Avancer();
}

namespace {

// The grid marked as imposed by the timetabling product (a refusal leaves it).
void MarquerGrilleImposeeParKRT() {
  AppelGarde(&GetServiceParametresGrille, [](IServiceParametresGrille& S) { S.ModifierGrilleImposeeparKRT(true); });
}

}  // namespace

// Makes sure that places 0 to PlacesParJour have a start and an end label, keeping those already
// set. Must run once the grid has its final number of places and place length.
bool CompleterLibellesPlaces() {
  return AppelGardeDansNiveau([](TBaseXiDor& ABase) -> bool {
    const TParametresGrille* Grille = ABase.Parametres<TParametresGrille>();
    TParametresLibelle* Libelles = ABase.Parametres<TParametresLibelle>();
    const TRef<IServiceParametresLibelle> Service = GetServiceParametresLibelle(ABase.Services());
    if (!Grille || !Libelles || !Service) return false;
    const Cardinal PlacesParJour = static_cast<Cardinal>(std::max<Integer>(Grille->PlacesParJour(), 0));
    const TypeLibellesHoraires Anciens = Libelles->GetLibellesHoraires();
    // The lists need one entry more than the places in a day, because the last index is
    // PlacesParJour itself: with 10 places, 10 entries are too few and 11 are enough. Anciens is a
    // copy, so it still holds the labels after the lists are reset.
    if (Anciens[H_Debut].size() <= PlacesParJour || Anciens[H_Fin].size() <= PlacesParJour) {
      // The lists take the places of the day (emptied), then get back the labels they held.
      Libelles->ReinitialiserLibellesHoraires();
      for (const TypePositionPlage Position : {H_Debut, H_Fin}) {
        const TypeLibellesHoraire& Liste = Anciens[Position];
        for (Cardinal Place = 0; Place < Liste.size() && Place <= PlacesParJour; ++Place) {
          const TypeInfosLibelleHoraire& L = Liste[Place];
          // Only what differs from a freshly reset label is written back: an hour other than 0, a
          // text unlike the one now shown, and a display mark that was on. Labels beyond the last
          // place are dropped.
          if (L.Heure != 0) Service->ModifierHeureLibelleHoraire(Position, Place, L.Heure);
          if (L.StrHeure != Libelles->GetLibelleHoraire(Position, Place))
            Service->ModifierStrLibelleHoraire(Position, Place, L.StrHeure);
          for (const TypeSortie Sortie : {Ecran, Imprimante})
            if (L.AffichageHeure[Sortie]) Service->ModifierAfficherHeureLibelleHoraire(Position, Place, Sortie, true);
        }
      }
    }
    // An unset start follows the place before (the first place: the place after, else 08:00);
    // an unset end comes one place after its start.
    const TDateTime Place = Grille->MinutesParPlace() / 1440.0;
    // Must go upwards, as a filled start serves the next place. With 60-minute places and starts
    // of unset, 09:00, unset, place 0 becomes 08:00 and place 2 becomes 10:00. An hour of 0 stands
    // for unset.
    for (Cardinal P = 0; P <= PlacesParJour; ++P) {
      if (Libelles->GetHeure(H_Debut, P) == 0) {
        TDateTime Heure = EncodeTime(8, 0, 0, 0);
        if (P > 0) Heure = Libelles->GetHeure(H_Debut, P - 1) + Place;
        else if (PlacesParJour > 0 && Libelles->GetHeure(H_Debut, 1) > Place) Heure = Libelles->GetHeure(H_Debut, 1) - Place;
        Service->ModifierHeureLibelleHoraire(H_Debut, P, Heure);
      }
      // Read after the start has been settled, so an unset end rests on a start that was either
      // given or just filled.
      if (Libelles->GetHeure(H_Fin, P) == 0)
        Service->ModifierHeureLibelleHoraire(H_Fin, P, Libelles->GetHeure(H_Debut, P) + Place);
    }
    return true;
  });
}

// Unlike CompleterLibellesPlaces, this throws the present labels away and refills them from 08:00.
// A caller that still needs the old ones must save them beforehand, as RecupererDonneesKrT does.
bool ReinitialiserLibellesPlaces() {
  return AppelGardeDansNiveau([](TBaseXiDor& ABase) -> bool {
    TParametresLibelle* Libelles = ABase.Parametres<TParametresLibelle>();
    const TRef<IServiceParametresLibelle> Service = GetServiceParametresLibelle(ABase.Services());
    if (!Libelles || !Service) return false;
    // The service has no operation that sizes the lists to the grid: the parameter object's own,
    // which records its command as the service's would.
    Libelles->ReinitialiserLibellesHoraires();
    Service->RemplirLibelleHeures(0, H_Debut, false, false, EncodeTime(8, 0, 0, 0));
    return true;
  });
}

// Gives each student-pillar relation the element rows it lacks and answers how many were created.
// Running it again adds only what is still missing, so it can follow any step that may have added
// relations.
Integer CompleterRelationsElevePilier() {
  const TXiRelationElevePilierDeCompetence* Relations = TableCourante<TXiRelationElevePilierDeCompetence>();
  const TXiElementPilierDeCompetence* Elements = TableCourante<TXiElementPilierDeCompetence>();
  const TXiRelationEleveElementPilier* Resultats = TableCourante<TXiRelationEleveElementPilier>();
  if (!Relations || !Elements || !Resultats) return 0;
  Integer Crees = 0;
  for (const Cardinal N : Relations->ListeNumeros()) {
    TypeRelationElevePilierDeCompetence R;
    if (!Relations->LireSiExiste(N, R)) continue;
    // Elements already present, used below to avoid creating a second row for the same element.
    std::set<Cardinal> Presents;
    TypeRelationEleveElementPilier X;
    for (const Cardinal Numero : Resultats->GetListeRelationsDeRelationElevePilier(N))
      if (Resultats->LireSiExiste(Numero, X)) Presents.insert(X.NumeroElementPilier);
    TypeElementPilierDeCompetence E;
    for (const Cardinal Element : Elements->GetListeElementsDePilierTousPaliers(R.NumeroPilierDeCompetence)) {
      // The list covers the elements of every level of the pillar, so those of another level than
      // the relation's are left out here.
      if (Presents.count(Element) || !Elements->LireSiExiste(Element, E) || E.NumeroPalier != R.NumeroPalier) continue;
      // A refused creation is not counted and does not stop the others.
      if (AppelGarde(&GetServiceRelationEleveElementPilier, [&](IServiceRelationEleveElementPilier& S) {
            Cardinal Cree = 0;
            S.Creer(R.NumeroEleve, Element, N, 0, 0, Cree);
          }))
        ++Crees;
    }
  }
  return Crees;
}

// Builds the base in the order its links require and answers true on failure. A failed course
// creation sets the flag but the remaining steps still run; an exception ends the sequence, with
// its message passed to the context.
bool ConstruireBaseDepuisKrT(TContexteImportKrT& AContexte) {
  AContexte.Echec = false;
  try {
    if (AContexte.LireFichiersKrT) AContexte.LireFichiersKrT();
    // Has to follow the reading of the files, which may set the grid whose places are being
    // labelled.
    CompleterLibellesPlaces();
    MarquerGrilleImposeeParKRT();
    ImporterJoursFeriesKrT(AContexte);
    AContexte.Avancer();
    ImporterMatieresKrT(AContexte);
    AContexte.Avancer();
    ImporterRessourcesKrT(AContexte);
    ImporterCodesSconetGroupesKrT(AContexte);
    // The absences are imported exactly once, either before the courses or after them depending on
    // this option; the two tests must stay opposites.
    if (AContexte.NouvelleGestionKRTDImportDesCours) ImporterAbsencesRessourcesKrT(AContexte);
    if (AContexte.CreerCoursKrT && AContexte.CreerCoursKrT()) AContexte.Echec = true;
    AContexte.Avancer();
    if (!AContexte.NouvelleGestionKRTDImportDesCours) ImporterAbsencesRessourcesKrT(AContexte);
    // Follows the course creation, because the courses bring the teaching services whose hours are
    // computed here.
    RecalculerVolumesHorairesServices();
    VerifierPourAnneeJourFerie();
    CompleterRelationsElevePilier();
    if (ConseilsAutorises(AContexte)) AContexte.ImportConseils->Importer();
  } catch (const Exception& E) {
    AContexte.Echec = true;
    AContexte.Informer(E.Message());
  }
  return AContexte.Echec;
}

namespace {

// The run's tables of the post-import class update and of the student matching, released in
// every case.
class TTablesRecuperationEleves {
 public:
  // Does nothing when the run has no student data. FActives is kept so that the destructor
  // releases only what was set up, and in the reverse order.
  TTablesRecuperationEleves(TContexteImportKrT& AContexte, bool AActives) : FContexte(AContexte), FActives(AActives) {
    if (!FActives) return;
    CreerTablesMAJClassePostImport();
    if (FContexte.CorrespondanceEleves) FContexte.CorrespondanceEleves->OuvrirCorrespondanceEleve();
  }
  ~TTablesRecuperationEleves() {
    if (!FActives) return;
    if (FContexte.CorrespondanceEleves) FContexte.CorrespondanceEleves->FermerCorrespondanceEleve();
    LibererTablesMAJClassePostImport();
  }
  TTablesRecuperationEleves(const TTablesRecuperationEleves&) = delete;
  TTablesRecuperationEleves& operator=(const TTablesRecuperationEleves&) = delete;

 private:
  TContexteImportKrT& FContexte;
  bool FActives;
};

// The class changes an update recorded for a student the matching turned into another one.
class TChangementsClasseKrT : public IChangementsClassePostImport {
 public:
  // Rows are found through the student ident index and copied to a list before any is deleted.
  // Ident 0 is refused, as it would match rows that name no base student.
  void SupprimerChangementsDeClasse(Cardinal AIdentEleve) override {
    TXiMAJClassePostImport* Table = TableMAJClassePostImport();
    if (!Table || AIdentEleve == 0) return;
    TCardinalDynArray Lignes =
        Table->ListeNumerosDeChamp(Table->IndexParIdentEleve, &TypeMAJClassePostImport::IdentEleveVLT, AIdentEleve);
    std::sort(Lignes.rbegin(), Lignes.rend());
    for (const Cardinal N : Lignes) Table->Supprimer(N);
  }
};

// What the post-import class update reads of the product's class and group tables, installed
// while it runs.
class TTablesProduitMAJClasseKrT : public ITablesProduitMAJClasse {
 public:
  // Installs itself for the class update and remembers what was installed before, which the
  // destructor puts back; such objects must therefore end in the reverse order of their creation.
  // The earlier object is not owned.
  explicit TTablesProduitMAJClasseKrT(TTablesKrT& ATables) : FTables(ATables), FAncien(DefinirTablesProduitMAJClasse(this)) {}
  ~TTablesProduitMAJClasseKrT() override { DefinirTablesProduitMAJClasse(FAncien); }
  TTablesProduitMAJClasseKrT(const TTablesProduitMAJClasseKrT&) = delete;
  TTablesProduitMAJClasseKrT& operator=(const TTablesProduitMAJClasseKrT&) = delete;

  // Translates a product record number into the base ident held in its row; 0 covers an absent
  // table, an unknown row and a class not yet linked.
  Cardinal IdentClasseVLT(Cardinal ANumeroClasseKrT) override {
    TypeClasseKrT C;
    return FTables.XiClasseKrT && FTables.XiClasseKrT->LireSiExiste(ANumeroClasseKrT, C) ? C.IdentClasseVLT : 0;
  }
  Cardinal IdentGroupeVLT(Cardinal ANumeroGroupeKrT) override {
    TypeGroupeKrT G;
    return FTables.XiGroupeKrT && FTables.XiGroupeKrT->LireSiExiste(ANumeroGroupeKrT, G) ? G.IdentGroupeVLT : 0;
  }
  void AjouterMessageDAlerteImportAutoKrT(Integer AGenre) override {
    AppelGarde(&GetServiceParametresImportKrt, [AGenre](IServiceParametresImportKrt& S) {
      S.AjouterMessageDAlerteImportAutoKrT(static_cast<TypeMessageAlerteImportAutoKrT>(AGenre));
    });
  }

 private:
  TTablesKrT& FTables;
  ITablesProduitMAJClasse* FAncien;
};

// The end of an update of the students: the matcher's rows handed to the caller's screen, their
// validation writing the product's student and membership rows, then the class and group changes
// shown (the caller's screen applies those it keeps).
void TerminerElevesRecuperesKrT(TContexteImportKrT& AContexte) {
  // Never named again, yet needed for the whole function: its constructor installs the product
  // tables that the class update reads through, and its destructor removes them.
  const TTablesProduitMAJClasseKrT Produit(AContexte.Tables());
  if (TUtilitaireCorrespondanceEleve* M = AContexte.CorrespondanceEleves;
      M && M->NombreCorrespondanceEleve() > 0 && AContexte.ValiderCorrespondancesEleves) {
    // Lives on the stack while the matcher holds its address. Delier is declared after it and so
    // is destroyed first, detaching the matcher before the object goes, even if the validation
    // throws.
    TChangementsClasseKrT Changements;
    M->SetLignesKrT(&AContexte.Tables());
    M->SetChangementsClasse(&Changements);
    M->FModificationAutorisee = AContexte.Contient(I_KRT_MAJEleve);
    M->FCreationAutorisee = AContexte.Contient(I_KRT_Eleve);
    struct TDelier {
      TUtilitaireCorrespondanceEleve* M;
      ~TDelier() {
        M->SetLignesKrT(nullptr);
        M->SetChangementsClasse(nullptr);
      }
    } Delier{M};
    TAssociationCardinalCardinal Association(0, false);
    // The staged students' guardians follow the students they settled as.
    if (AContexte.ValiderCorrespondancesEleves(*M, Association) && AContexte.DonneesElevesStages) {
      Cardinal Cle = 0, Valeur = 0;
      for (Boolean Encore = Association.Premier(Cle, Valeur); Encore; Encore = Association.Suivant(Cle, Valeur))
        AContexte.DonneesElevesStages->SetCorrespondanceEleve(Cle, Valeur);
      AContexte.DonneesElevesStages->Sauvegarder();
    }
  }
  // Shown after the validation, which may have withdrawn changes recorded for a student who turned
  // out to be someone else.
  if (NombreLignesMAJClassePostImport() > 0) AfficherMAJClassePostImport(AContexte.Genre, 2, false);
  // Only for the update, whose students are settled just above; a full student import already
  // pairs its subjects in RecupererDonneesKrT.
  if (AContexte.Contient(I_KRT_MAJEleve)) ApparierMatieresKrT(AContexte);
}

// The recovered students put in their linked classes and non-GAEV groups.
void AffecterElevesClassesEtGroupesKrT(TContexteImportKrT& AContexte) {
  // Rows without a usable link give 0, which the placing functions ignore, so no test is needed
  // here. GAEV groups are excluded because their members come with dates.
  PourChaqueLigne(AContexte.Tables().XiClasseKrT.get(), [&](Cardinal, const TypeClasseKrT& C) {
    AffecterElevesClasseKrT(AContexte, C.Ident, NumeroBaseImport<TXiClasse>(C.IdentClasseVLT));
  });
  PourChaqueLigne(AContexte.Tables().XiGroupeKrT.get(), [&](Cardinal, const TypeGroupeKrT& G) {
    if (!G.GAEV) AffecterElevesGroupeKrT(AContexte, NumeroBaseImport<TXiGroupe>(G.IdentGroupeVLT), G.Ident);
  });
  CompleterRelationsElevePilier();
}

// The current record of every table of the base saved for the run and restored at its end, in
// every case.
class TCourantsDesTablesSauves {
 public:
  // The choice is remembered so that save and restore stay paired: an inactive object does
  // neither.
  explicit TCourantsDesTablesSauves(bool AActif) : FActif(AActif) {
    if (FActif) SauverCourantsDesTables();
  }
  ~TCourantsDesTablesSauves() {
    if (FActif) RestaurerCourantsDesTables();
  }
  TCourantsDesTablesSauves(const TCourantsDesTablesSauves&) = delete;
  TCourantsDesTablesSauves& operator=(const TCourantsDesTablesSauves&) = delete;

 private:
  bool FActif;
};

}  // namespace

// Recovers the requested kinds of data into the existing base and answers the failure flag. Once a
// step has failed, the later ones are skipped through the Echec tests, but the guards still
// release the tables, detach the guardians and restore the saved records.
bool RecupererDonneesKrT(TContexteImportKrT& AContexte) {
  AContexte.Echec = false;
  AContexte.ImportProfesseursFait = false;
  const bool Eleves = EleveDansDonnees(AContexte), Cours = AContexte.Contient(I_KRT_Cours);
  const bool Auto = EstAutomatique(AContexte.Genre);
  // Declared before the student tables so that it is destroyed after them: the current records
  // come back once those tables have been released. A run with courses does not save them.
  const TCourantsDesTablesSauves Courants(!Cours);
  TTablesRecuperationEleves TablesEleves(AContexte, Eleves);
  // The staged students' guardians, for the run.
  std::unique_ptr<TImportDataEleves> DonneesStagees;
  if (Eleves && AContexte.CorrespondanceEleves)
    DonneesStagees = std::make_unique<TImportDataEleves>(
        AContexte.Genre == cGenreImportRecuperationZQ || AContexte.Genre == cGenreImportMAJAutoCoursZQ ? TMID_ZQ : TMID_KRT,
        AContexte.Contient(I_KRT_Eleve));
  // Declared after DonneesStagees and therefore destroyed before it, so the context never keeps a
  // pointer to guardians that have been freed.
  struct TFinDonneesStagees {
    TContexteImportKrT& C;
    ~TFinDonneesStagees() { C.DonneesElevesStages = nullptr; }
  } FinDonneesStagees{AContexte};
  AContexte.DonneesElevesStages = DonneesStagees.get();
  // The groups' national names are given again by this run.
  if (!Auto && (Eleves || Cours))
    AppelGardeResultat(&GetServiceGroupe,
                       [](IServiceGroupe& S) { return S.ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreur); });
  try {
    const TBaseXiDor* Base = BaseXiDorAppelsGardes();
    // The grid as it stands before the product's files give theirs.
    const TypeGrilleSauveeKrT GrilleSauvee = GrilleCouranteKrT();
    if (Cours) {
      // The product gives the grid again: its sequences and hour labels start afresh, the labels
      // held before kept aside in the context for the course import.
      MarquerGrilleImposeeParKRT();
      SupprimerSequencesGrille();
      // Cleared first so that labels from an earlier run do not remain if the parameters cannot be
      // reached. The copy has to be made before the reset that follows.
      AContexte.LibellesHorairesSauves = {};
      if (const TParametresLibelle* Libelles = Base ? Base->Parametres<TParametresLibelle>() : nullptr)
        AContexte.LibellesHorairesSauves = Libelles->GetLibellesHoraires();
      ReinitialiserLibellesPlaces();
    }
    if (AContexte.LireFichiersKrT) AContexte.LireFichiersKrT();
    AContexte.Avancer();
    // With no courses to import, unpaired teachers are settled here. The run fails when the caller
    // offers no choices or the screen answers anything but 1. A run with courses leaves this to
    // RecupererCoursKrT.
    if (AContexte.Genre != cGenreImportMAJAutoCoursKRT && !Cours &&
        (AContexte.Contient(I_KRT_Professeur) || AContexte.Contient(I_KRT_MAJProfesseur)) &&
        ProfesseursKrTSansCorrespondant(AContexte, false)) {
      if (!AContexte.ChoixCorrespondance ||
          AfficherCorrespondanceKrT(AContexte, cListeKrTProfesseurs, cOrigineKrTProduit,
                                    *AContexte.ChoixCorrespondance) != 1)
        AContexte.Echec = true;
    }
    if (!AContexte.Echec && Cours) {
      // The base's courses follow the product's grid and leave the weeks the import brings.
      if (!ImportCoursRefuseParCalendrierKrT(AContexte, GrilleSauvee.PlacesParJour))
        AppliquerNouvelleGrilleAuxCours(GrilleSauvee.PlacesParJour, GrilleSauvee.MinutesParPlace,
                                        AContexte.DomaineImportCours, AContexte.DateDebutImportCours);
      if (RecupererCoursKrT(AContexte, GrilleSauvee)) AContexte.Echec = true;
    }
    AContexte.Avancer();
    // Skipped if the flag reset at the start has since been raised, which spares a second import
    // of the teachers.
    if (!AContexte.Echec && !AContexte.ImportProfesseursFait) ImporterProfesseursKrT(AContexte, false);
    if (!AContexte.Echec && AContexte.Contient(I_KRT_Eleve)) {
      AffecterElevesClassesEtGroupesKrT(AContexte);
      ApparierMatieresKrT(AContexte);
      // Rows that still name a candidate match are passed over, as the student they point to has
      // not been confirmed.
      PourChaqueLigne(AContexte.Tables().XiEleveKrT.get(), [&](Cardinal, const TypeEleveKrT& E) {
        if (const Cardinal Eleve = EleveBase(E.NumEleveVLT);
            Eleve != 0 && E.NumEleveCorrespondance == 0 && E.DateSortieEtablissement > 0)
          ModifierDateSortieEleve(Eleve, E.DateSortieEtablissement);
      });
    }
    // Runs after the course import so that the start date is taken from the weeks of that import,
    // and the groups it created or linked can be found.
    if (!AContexte.Echec && (Eleves || Cours)) ImporterGroupesGAEVKrT(AContexte, false);
    if (!AContexte.Echec && Eleves) TerminerElevesRecuperesKrT(AContexte);
    if (!AContexte.Echec && !Auto && (Eleves || Cours)) ImporterCodesSconetGroupesKrT(AContexte);
    if (!AContexte.Echec && ConseilsAutorises(AContexte)) AContexte.ImportConseils->Importer();
    AContexte.Avancer();
  } catch (const Exception& E) {
    AContexte.Echec = true;
    // Only a recovery started by a user shows the message; an automatic run leaves its trace
    // through the journal entry below.
    if (AContexte.Genre == cGenreImportRecuperationKRT || AContexte.Genre == cGenreImportRecuperationZQ)
      AContexte.Informer(E.Message());
  }
  // Outside the try block, so it covers refusals as well as exceptions.
  if (AContexte.Echec) JournaliserEchecImportKrT(AContexte);
  return AContexte.Echec;
}

// The operations recorded for a run. An automatic run counts as one; any other gets one for each
// kind of student or teacher data and two for the courses. A ZQ recovery of a student update with
// courses gives IBO_ImportZQMajEleve, IBO_ImportZQ and IBO_ImportKRTAbsProf, in that order.
std::vector<TypeInfoBaseOperation> OperationsRecuperationKrT(Byte AGenre, const TypeSetDonneeImportKRT& ADonnees) {
  if (AGenre == cGenreImportMAJAutoCoursKRT) return {IBO_ImportKRTAuto};
  if (AGenre == cGenreImportMAJAutoCoursZQ) return {IBO_ImportZQAuto};
  const bool ZQ = AGenre == cGenreImportRecuperationZQ;
  std::vector<TypeInfoBaseOperation> Operations;
  if (ADonnees.Contient(I_KRT_Eleve)) Operations.push_back(ZQ ? IBO_ImportZQEleve : IBO_ImportKRTEleve);
  if (ADonnees.Contient(I_KRT_MAJEleve)) Operations.push_back(ZQ ? IBO_ImportZQMajEleve : IBO_ImportKRTMajEleve);
  if (ADonnees.Contient(I_KRT_Cours)) {
    Operations.push_back(ZQ ? IBO_ImportZQ : IBO_ImportKRT);
    Operations.push_back(IBO_ImportKRTAbsProf);
  }
  if (ADonnees.Contient(I_KRT_MAJProfesseur)) Operations.push_back(IBO_ImportKRTMajProf);
  if (ADonnees.Contient(I_KRT_Professeur)) Operations.push_back(IBO_ImportKRTProf);
  return Operations;
}

// The outcome is recorded alike for each operation of the run, with no distinction as to which one
// failed.
void EnregistrerOperationsRecuperationKrT(const TContexteImportKrT& AContexte, bool AEchec) {
  for (const TypeInfoBaseOperation O : OperationsRecuperationKrT(AContexte.Genre, AContexte.Donnees))
    EnregistrerResultatOperationInformationBase(O, AEchec);
}

// The construction kinds are named here because OperationsRecuperationKrT would treat them as
// recoveries. For the rest the first operation gives the label, so a run with students and courses
// is reported under the students; with no operation IBO_ImportKRT remains.
String LibelleEchecImportKrT(const TContexteImportKrT& AContexte) {
  TypeInfoBaseOperation Operation = IBO_ImportKRT;
  if (AContexte.Genre == cGenreImportConstructionKRT) {
    Operation = IBO_CreationKRT;
  } else if (AContexte.Genre == cGenreImportConstructionZQ) {
    Operation = IBO_CreationZQ;
  } else {
    const auto Operations = OperationsRecuperationKrT(AContexte.Genre, AContexte.Donnees);
    if (!Operations.empty()) Operation = Operations.front();
  }
  return LibelleOperationInformationBase(Operation, IBR_Echec, u"", TypeInfoBaseVersion{});
}

// Writes a single event for the run, even when several operations were requested.
void JournaliserEchecImportKrT(const TContexteImportKrT& AContexte) {
  AjouterEvenementSiPublie(u"Base", u"Avertissement", u"Echec Import KRT", LibelleEchecImportKrT(AContexte), 1);
}

}  // namespace qv
