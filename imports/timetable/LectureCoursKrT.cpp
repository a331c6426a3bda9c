/*
 * Turns the timetabling product's course records into rows of the run's own tables, and hands
 * class council records to the council importer held by the reading context. The table at the end
 * pairs each file name with the reader called on its records and, for two files, a step to run
 * once the file is loaded. Courses have to be loaded first, because relations, cancellations,
 * substitutions and label links look up their course by the product's identifier and are dropped
 * when it is not there. Week sets are held as base weeks and are cut down to the weeks of the
 * course or of the import. A record that is refused is skipped silently: the readers answer 0
 * either way.
 */
#include "imports/timetable/LectureCoursKrT.h"

#include <cmath>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/PagesDeCode.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/stored/timetable/NetTableDor_EtiquetteCours.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"

namespace qv {

namespace {

// Upper case makes the comparisons of status, state, period and kinship independent of how the
// record writes them.
String MajusculesKrT(TFichierDBase& AFichier, const String& AChamp) { return MajusculesFr(AFichier.LireChaine(AChamp)); }

// The kind of resource of a record's "GENRE" field, compared as the product writes it; a teacher
// when it names none of the others.
TypeGenreRessource GenreRessourceKrT(TFichierDBase& AFichier) {
  const String Genre = AFichier.LireChaine(u"GENRE");
  if (Genre == u"Classe") return Classe;
  if (Genre == u"Groupe") return Groupe;
  if (Genre == u"PartieDivision") return PartieDivision;
  if (Genre == u"Salle") return Salle;
  return Professeur;
}

// Councils are imported in a build from the timetabling product, or in its update that chose them.
bool ConseilsImportes() {
  // Without a reading context the answer is false, and the test of the pointer must come first
  // since the rest reads through it.
  return ContexteLectureKrT &&
         TImportConseilsDeClasseKRT::EstAutorise(false, ContexteLectureKrT->Genre, ContexteLectureKrT->Donnees);
}
// Can be null even when councils are allowed, so callers test the pointer before using it.
TImportConseilsDeClasseKRT* ImportConseils() {
  return ContexteLectureKrT ? ContexteLectureKrT->ImportConseils : nullptr;
}

bool ImportDuProduitDePlanification() {
  // No context counts as no import, hence as another product, which selects the stricter filter on
  // course states in LireCoursEnseignementKrT.
  const Byte G = ContexteLectureKrT ? ContexteLectureKrT->Genre : cGenreImportAucun;
  return G == cGenreImportConstructionZQ || G == cGenreImportRecuperationZQ;
}

// The absolute place of the course import's start; none without a current base's grid.
std::optional<Int64> PlaceDebutImport(const TRequetesPlaces*& APlaces) {
  // APlaces is an output as well: it may be used by the caller only when a place is returned,
  // since it is null when the base has no grid.
  APlaces = RequetesCourantes<TRequetesPlaces>();
  if (!APlaces) return std::nullopt;
  // The start is a whole day: its first place, whatever the hour labels say of midnight.
  return APlaces->PremierePlaceDeDate(TGestionVersionImportDonneesExternes::DateDebutImportDesCours());
}

// Whether a course placed at APlace (open place of the week) for ADuree places ends, in week w,
// before the import's start.
bool FinitAvantDebutImport(const TRequetesPlaces& APlaces, Int64 APlace, Cardinal ADuree, Integer ASemaine, Int64 AP0) {
  // The place comes in 64 bits because a son's is the sum of two places. Beyond the largest signed
  // 32-bit value it could not be converted for the call below, so it is answered like a place off
  // the grid: not finished, and the course keeps its week.
  if (APlace > 2147483647) return false;
  try {
    // The end is the place in the year plus the duration, both in places. A course at place 100 of
    // the year lasting 4 gives 104, which is before an import starting at place 110.
    const Int64 Fin = static_cast<Int64>(APlaces.PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(APlace), ASemaine)) +
                      static_cast<Int64>(ADuree);
    return Fin < AP0;
  } catch (const Exception&) {
    // A place beyond the grid's range ends after any start.
    return false;
  }
}

// The year's week-A set of the current base; empty without one.
TypeDomaine SemainesA() {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresAnnee* Annee = B ? B->Parametres<TParametresAnnee>() : nullptr;
  // With an empty set, a week-A course without week fields of its own gets no week, and a week-B
  // course gets them all.
  return Annee ? Annee->GetDomaineFrequence(QZ1) : TypeDomaine();
}

// The import's range of base weeks, within 1 to 52.
void BornesSemainesImport(Integer& ADebut, Integer& AFin) {
  // A first week of 0 is raised to 1 and a count of 53 is lowered to 52, so that loops stay within
  // a week set. When the first exceeds the last, the loops do not run and the set stays empty.
  ADebut = static_cast<Integer>(std::max<Cardinal>(EtatCalendrierKrT.PremiereSemaineImportKrT, 1));
  AFin = static_cast<Integer>(std::min<Cardinal>(EtatCalendrierKrT.NombreSemainesImportKrT, 52));
}

}  // namespace

// The set returned is numbered in base weeks, while the record's D_ fields are numbered in the
// product's weeks; callers can intersect it directly with a course's stored weeks.
TypeDomaine DomaineSemainesDeEnregistrementKrT(TFichierDBase& AFichier) {
  TypeDomaine D;
  Integer Debut = 0, Fin = 0;
  BornesSemainesImport(Debut, Fin);
  for (Integer I = Debut; I <= Fin; ++I) {
    // With a shift of 2, base week 5 is read from field D_3, and 5 is what enters the set.
    const Integer Semaine = I - EtatCalendrierKrT.DecalageSemainesKrT;
    if (AFichier.LireNombre(u"D_" + IntToStr(Semaine)) == 1) D.Inclure(I);
  }
  return D;
}

// Keeps the course's weeks that belong to the import, then removes the import's first week if the
// course is already over when the import starts. The result may be empty, and the caller decides
// what becomes of the course.
TypeDomaine AjusterDomaineCoursKrT(const TypeCoursKrT& ACours) {
  const TypeDomaine Import = TGestionVersionImportDonneesExternes::DomaineImportDesCours();
  TypeDomaine D = ACours.DomaineCours * Import;
  // A son's place is relative to its father's, which may not have been read yet, so its first week
  // is left to TraiterCoursFilsKrT.
  if (ACours.Parente == CoursFils || D.EstVide()) return D;
  const TRequetesPlaces* Places = nullptr;
  const auto P0 = PlaceDebutImport(Places);
  // Without a grid the start cannot be placed, so the weeks are returned with only the
  // intersection done.
  if (!P0) return D;
  // Only the first week can be cut by a start falling inside it. D lies within the import's weeks,
  // so it holds W exactly when W is its own first week. For an import of weeks 10 to 20 starting
  // on a Wednesday, a Tuesday course of weeks 10 and 12 keeps only 12.
  const Integer W = Import.PremiereSemaine();
  if (W != 0 && W == D.PremiereSemaine() && FinitAvantDebutImport(*Places, ACours.Place, ACours.Duree, W, *P0))
    D.Exclure(W);
  return D;
}

// Does for a son the first-week trimming that AjusterDomaineCoursKrT skips. It needs the father's
// row, so it must run after the whole course file has been read.
void TraiterCoursFilsKrT(Cardinal ANumeroCours) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT) return;
  TXiCoursKrT& Cours = *T->XiCoursKrT;
  TypeCoursKrT Fils;
  if (!Cours.LireSiExiste(ANumeroCours, Fils) || Fils.Parente != CoursFils) return;
  // The son's real place is the father's plus its own. If the father is not in the table the base
  // stays 0 and the son's place is taken as it stands.
  Int64 PlacePere = 0;
  if (const Cardinal NPere = Cours.NumeroDeIdent(Fils.IdentPereKrT); NPere != 0) PlacePere = Cours.Lire(NPere).Place;
  const TRequetesPlaces* Places = nullptr;
  const auto P0 = PlaceDebutImport(Places);
  if (!P0) return;
  const Integer W = TGestionVersionImportDonneesExternes::DomaineImportDesCours().PremiereSemaine();
  if (W == 0 || W != Fils.DomaineCours.PremiereSemaine() ||
      !FinitAvantDebutImport(*Places, PlacePere + Fils.Place, Fils.Duree, W, *P0))
    return;
  // A son left without weeks is deleted rather than stored empty; the father's row is not touched.
  Fils.DomaineCours.Exclure(W);
  if (Fils.DomaineCours.EstVide())
    Cours.Supprimer(ANumeroCours);
  else
    Cours.Modifier(ANumeroCours, Fils);
}

bool FinaliserCoursKrT() {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT) return true;
  // Every course in ascending number; the trimming deletes only the course it is given.
  TCardinalDynArray Numeros;
  // The numbers are gathered before any trimming, because TraiterCoursFilsKrT modifies and deletes
  // rows of the very table being walked.
  TypeParcoursXi Parcours;
  T->XiCoursKrT->InitialiserParcours(Parcours);
  while (T->XiCoursKrT->Suivant(Parcours)) Numeros.push_back(Parcours.FNumero);
  std::sort(Numeros.begin(), Numeros.end());
  for (const Cardinal N : Numeros) TraiterCoursFilsKrT(N);
  return true;
}

Integer LireCoursKrT(TFichierDBase& AFichier) {
  // Sends a record to one of two destinations by its status: council courses go to the council
  // importer and stay out of the course table, which is how LireRelationsCoursKrT later tells the
  // two apart.
  if (!ContexteLectureKrT || !DatesImportCompatiblesKrT()) return 0;
  const String Statut = MajusculesKrT(AFichier, u"STATUT");
  if (Statut != u"CONSEIL") {
    if (ContexteLectureKrT->Contient(I_KRT_Tout) || ContexteLectureKrT->Contient(I_KRT_Cours))
      LireCoursEnseignementKrT(AFichier);
  } else if (ConseilsImportes()) {
    LireCoursConseilKrT(AFichier);
  }
  return 0;
}

Integer LireCoursConseilKrT(TFichierDBase& AFichier) {
  if (!DatesImportCompatiblesKrT()) return 0;
  if (MajusculesKrT(AFichier, u"STATUT") != u"CONSEIL") return 0;
  const String Etat = MajusculesKrT(AFichier, u"ETAT");
  // Only councils that have a place in the timetable are handed over; any other state is dropped.
  if (Etat != u"POSE" && Etat != u"IMPOSE") return 0;
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  const Integer Place = EntierSigneKrT(AFichier, u"PLACE");
  const Integer Duree = EntierSigneKrT(AFichier, u"DUREE");
  // Identifier 0 is refused, as it could not be told from a missing one when relations refer to
  // the course.
  if (TImportConseilsDeClasseKRT* I = ImportConseils(); I && Ident > 0) I->AddCoursConseil(Ident, Place, Duree);
  return 0;
}

// Builds one course row from a record, or none when the status or state is refused. A course left
// without weeks is created only when its import type is TI_SvceNotation, so the weeks (steps 4 and
// 5) and the type (step 6) must both be settled before the last step.
Integer LireCoursEnseignementKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT || !DatesImportCompatiblesKrT()) return 0;
  TypeCoursKrT C{};
  // 1. Status.
  const String Statut = MajusculesKrT(AFichier, u"STATUT");
  if (Statut == u"ENSEIGNEMENT")
    C.StatutCours = EnseignementNormal;
  else if (Statut == u"REMPLACEMENT")
    C.StatutCours = EnseignementRemplacement;
  else if (Statut == u"PERMANENCE")
    C.StatutCours = EnseignementPermanence;
  else
    return 0;
  // 2. State.
  const String Etat = MajusculesKrT(AFichier, u"ETAT");
  // The field is optional. When it is absent the treatment is 0, so the filter below lets no
  // unplaced course through.
  const bool AvecTraitement = AFichier.ChampExiste(u"TRAITAF");
  const Integer Traitement = AvecTraitement ? EntierSigneKrT(AFichier, u"TRAITAF") : 0;
  if (ImportDuProduitDePlanification()) {
    // For this product every state is accepted except the two that mean the course has no place.
    if (Etat == u"ECHEC" || Etat == u"APOSER") return 0;
  } else {
    const bool Pose = Etat == u"POSE" || Etat == u"IMPOSE" || Etat == u"TJSPOSE";
    // An unplaced course passes only with treatment 3: "APOSER" with 3 is read, with 2 it is
    // dropped.
    const bool ATraiter = (Etat == u"APOSER" || Etat == u"ECHEC") && Traitement == 3;
    if (!Pose && !ATraiter) return 0;
  }
  // 3. Fields.
  C.Place = EntierKrT(AFichier, u"PLACE");
  C.Ident = EntierKrT(AFichier, u"IDENT");
  C.Duree = EntierKrT(AFichier, u"DUREE");
  C.IdentMatiereKrT = EntierKrT(AFichier, u"MATIERE");
  const String Periode = MajusculesKrT(AFichier, u"PERIODE");
  // Anything other than the first two values, an empty field included, counts as week B.
  C.Periode = Periode == u"SEMAINEAB" ? SemaineAB : Periode == u"SEMAINEA" ? SemaineA : SemaineB;
  C.IdentPereKrT = EntierKrT(AFichier, u"COURSPERE");
  const String Parente = MajusculesKrT(AFichier, u"PARENTE");
  C.Parente = Parente == u"FILS" ? CoursFils : Parente == u"PERE" ? CoursPere : CoursSimple;
  // 4. Weeks: the record's own, else those of its period.
  if (AFichier.ChampExiste(u"D_1")) {
    // The presence of D_1 stands for all the week fields. A record that marks none of them gets an
    // empty set, not the weeks of its period.
    C.DomaineCours = DomaineSemainesDeEnregistrementKrT(AFichier);
  } else {
    const TypeDomaine A = SemainesA();
    Integer Debut = 0, Fin = 0;
    BornesSemainesImport(Debut, Fin);
    // A week is kept when "the course is week A" and "the week is in A" are both true or both
    // false. For a week in A, a week-A course gives true and true and keeps it, while a week-B
    // course gives false and true and skips it.
    for (Integer I = Debut; I <= Fin; ++I)
      if (C.Periode == SemaineAB || (C.Periode == SemaineA) == A.Contient(I)) C.DomaineCours.Inclure(I);
  }
  // 5. A replacement keeps its weeks until the substitutions are known.
  if (C.StatutCours != EnseignementRemplacement) C.DomaineCours = AjusterDomaineCoursKrT(C);
  // 6. What the product asks the import to do.
  if (AvecTraitement) {
    // The product counts treatments from 0 and the enumeration is offset by one: 0 gives value 1
    // and 3 gives value 4. The range test comes before the cast, so -1 or 7 becomes TI_Aucun.
    C.TypeImport = Traitement >= 0 && Traitement <= 3 ? static_cast<TypeImportCoursKrT>(Traitement + 1) : TI_Aucun;
    // For these two statuses the treatment read is overridden, but only in a file that has the
    // field.
    if (C.StatutCours == EnseignementPermanence || C.StatutCours == EnseignementRemplacement)
      C.TypeImport = TI_ImporterCours;
  } else {
    C.TypeImport = TI_Aucun;
  }
  // 7.
  C.IdentCoursKRT = AFichier.ChampExiste(u"ID_COURS") ? EntierKrT(AFichier, u"ID_COURS") : 0;
  C.EstUnCoursEnCoEnseignement = AFichier.ChampExiste(u"COENS") && AFichier.LireNombre(u"COENS") != 0;
  // 8.
  if (!C.DomaineCours.EstVide() || C.TypeImport == TI_SvceNotation) T->XiCoursKrT->Creer(C);
  return 0;
}

Integer LireRelationsCoursKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT) return 0;
  // Being in the course table decides the route, so courses must be loaded before their relations.
  // A relation whose course was dropped goes to the council reader when councils are imported, and
  // that reader ignores it too.
  if (T->XiCoursKrT->NumeroDeIdent(EntierKrT(AFichier, u"COURS")) != 0)
    LireRelationCoursEnseignementKrT(AFichier);
  else if (ConseilsImportes())
    LireRelationCoursConseilKrT(AFichier);
  return 0;
}

Integer LireRelationCoursEnseignementKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT || !T->XiRelationCoursKrT) return 0;
  TypeRelationCoursKrT R{};
  R.GenreRessource = GenreRessourceKrT(AFichier);
  R.Ident = EntierKrT(AFichier, u"IDENT");
  R.IdentMatiereKrT = EntierKrT(AFichier, u"MATIERE");
  R.IdentCoursKrT = EntierKrT(AFichier, u"COURS");
  R.IdentRessourceKrT = EntierKrT(AFichier, u"RESSOURCE");
  // The relation is kept only if its course was, so a course refused earlier brings no resources
  // with it.
  if (T->XiCoursKrT->NumeroDeIdent(R.IdentCoursKrT) != 0) T->XiRelationCoursKrT->Creer(R);
  return 0;
}

Integer LireRelationCoursConseilKrT(TFichierDBase& AFichier) {
  TImportConseilsDeClasseKRT* I = ImportConseils();
  const Cardinal Cours = EntierKrT(AFichier, u"COURS");
  const Cardinal Ressource = EntierKrT(AFichier, u"RESSOURCE");
  // EstUnCoursConseil relies on the council courses already handed over by LireCoursConseilKrT.
  if (!I || !I->EstUnCoursConseil(Cours) || Ressource == 0) return 0;
  // The kind is read directly and not through GenreRessourceKrT, which would turn a room or a
  // group into a teacher; here other kinds are ignored.
  const String Genre = AFichier.LireChaine(u"GENRE");
  if (Genre == u"Classe")
    I->AddClasseAuCoursConseil(Cours, Ressource);
  else if (Genre == u"Professeur")
    I->AddProfesseurAuCoursConseil(Cours, Ressource);
  return 0;
}

Integer LireAnnulationsCoursKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT || !T->XiCoursKRTAnnule || !DatesImportCompatiblesKrT()) return 0;
  TypeCoursKRTAnnule A{};
  A.Ident = EntierKrT(AFichier, u"IDENT");
  A.IdentCoursKrt = EntierKrT(AFichier, u"COURS");
  // Read as signed because the causes from -3 to 0 are codes, while a positive one identifies the
  // absence: 12 gives cacAbsence with IdentCause 12.
  const Integer Cause = EntierSigneKrT(AFichier, u"CAUSE");
  switch (Cause) {
    case -3: A.Cause = cacConseilDeClasse; break;
    case -2: A.Cause = cacTemporaire; break;
    case -1: A.Cause = cacPourFairePlace; break;
    case 0: A.Cause = cacManuelle; break;
    default:
      A.Cause = cacAbsence;
      A.IdentCause = static_cast<Cardinal>(Cause);
      break;
  }
  A.Domaine = DomaineSemainesDeEnregistrementKrT(AFichier);
  const Cardinal N = T->XiCoursKrT->NumeroDeIdent(A.IdentCoursKrt);
  // Must precede the reading of the course row by its number, 0 meaning that the course is not in
  // the table.
  if (N == 0) return 0;
  // Only weeks in which the course takes place can be cancelled: weeks 5, 6 and 9 against a course
  // of 6, 7 and 9 leave 6 and 9. If nothing is left, no row is created.
  A.Domaine = A.Domaine * T->XiCoursKrT->Lire(N).DomaineCours;
  if (!A.Domaine.EstVide()) T->XiCoursKRTAnnule->Creer(A);
  return 0;
}

Integer LireSubstitutionsCoursKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT || !T->XiRelationCoursSubstitutKRT || !DatesImportCompatiblesKrT()) return 0;
  TypeRelationCoursSubstitutKRT S{};
  S.Ident = EntierKrT(AFichier, u"IDENT");
  S.IdentCoursNormalKrt = EntierKrT(AFichier, u"CRSNORM");
  S.IdentCoursSubstitutKrt = EntierKrT(AFichier, u"CRSSUBST");
  S.Domaine = DomaineSemainesDeEnregistrementKrT(AFichier);
  const Cardinal Normal = T->XiCoursKrT->NumeroDeIdent(S.IdentCoursNormalKrt);
  if (Normal == 0) return 0;
  // The weeks are limited by the replaced course, not by the substitute, whose own weeks are still
  // untrimmed at this point. Both courses must be in the table for the link to be created.
  S.Domaine = S.Domaine * T->XiCoursKrT->Lire(Normal).DomaineCours;
  if (T->XiCoursKrT->NumeroDeIdent(S.IdentCoursSubstitutKrt) != 0 && !S.Domaine.EstVide())
    T->XiRelationCoursSubstitutKRT->Creer(S);
  return 0;
}

// Finishes the work LireCoursEnseignementKrT postpones for replacements. One that no substitution
// names is trimmed like an ordinary course and deleted if no week remains; one that is named keeps
// the weeks it was read with. It must therefore run after all substitutions are loaded.
bool FinaliserSubstitutionsCoursKrT() {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT || !T->XiRelationCoursSubstitutKRT) return true;
  std::set<Cardinal> Substituts;
  {
    TypeParcoursXi P;
    T->XiRelationCoursSubstitutKRT->InitialiserParcours(P);
    TypeRelationCoursSubstitutKRT S;
    while (T->XiRelationCoursSubstitutKRT->SuivantEtLire(P, S)) Substituts.insert(S.IdentCoursSubstitutKrt);
  }
  // Row numbers are collected first and handled afterwards, so that no course is deleted or
  // modified during the walk.
  TCardinalDynArray Remplacements;
  {
    TypeParcoursXi P;
    T->XiCoursKrT->InitialiserParcours(P);
    TypeCoursKrT C;
    while (T->XiCoursKrT->SuivantEtLire(P, C))
      if (C.StatutCours == EnseignementRemplacement && !Substituts.count(C.Ident)) Remplacements.push_back(P.FNumero);
  }
  for (const Cardinal N : Remplacements) {
    TypeCoursKrT C = T->XiCoursKrT->Lire(N);
    C.DomaineCours = AjusterDomaineCoursKrT(C);
    if (C.DomaineCours.EstVide())
      T->XiCoursKrT->Supprimer(N);
    else
      T->XiCoursKrT->Modifier(N, C);
  }
  return true;
}

namespace {

// An older export's label text: one of the standard texts or a built-in reason gives that
// origin, code and texts; any other text a user's label of that code whose reason and teacher,
// class and room texts are the text.
void ConvertirLibelleEtiquetteKrT(const String& ALibelle, const String& ACode, TypeEtiquetteCoursKRT& AEtiquette) {
  // A text recognised as standard but of user origin is rebuilt like an unrecognised one, so that
  // the record's code is taken into account.
  TypeEtiquetteCours E{};
  if (!ReconnaitreEtiquetteStandard(ALibelle, GetPaysCourant(), E) || E.OrigineCreation == OCEC_Utilisateur)
    ConstruireEtiquetteDepuisLibelle(ALibelle, ACode, E);
  AEtiquette.OrigineCreation = E.OrigineCreation;
  // A user's label keeps the code of the record, whereas a built-in one takes its own code,
  // whatever the record says.
  AEtiquette.Code = E.OrigineCreation == OCEC_Utilisateur ? ACode : E.Code;
  AEtiquette.Raison = E.Raison;
  AEtiquette.Libelles = E.Libelles;
}

// The base label of that reason (as the 8-bit code page writes it, then exactly), else the
// built-in label of a built-in origin; 0 when none.
Cardinal EtiquetteBase(const TypeEtiquetteCoursKRT& AEtiquette) {
  const TXiEtiquetteCours* Table = TableCourante<TXiEtiquetteCours>();
  if (!Table) return 0;
  // The first search uses the reason after a round trip through the 8-bit code page, which may
  // alter characters the page cannot hold; the exact text is tried only if that finds nothing.
  Cardinal N = Table->ChercherParRaison(AnsiVersString(StringVersAnsi(AEtiquette.Raison)));
  if (N == 0) N = Table->ChercherParRaison(AEtiquette.Raison);
  if (N == 0 && AEtiquette.OrigineCreation >= OCEC_Pre_AbsProfMotifAdmn &&
      AEtiquette.OrigineCreation <= OCEC_Pre_ChangementSalle)
    N = Table->ChercherEtiquettePredefinie(AEtiquette.OrigineCreation);
  if (N == 0) return 0;
  TypeEtiquetteCours E;
  // The searches give a row number, but what is stored is the label's identifier, hence this last
  // reading.
  return Table->LireSiExiste(N, E) ? E.Ident : 0;
}

}  // namespace

Integer LireEtiquettesCoursKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiEtiquetteCoursKRT) return 0;
  TypeEtiquetteCoursKRT E{};
  E.Ident = EntierKrT(AFichier, u"IDENT");
  // The presence of this field tells the two layouts apart: separate texts for teacher, class and
  // room, or a single label text to be interpreted.
  if (AFichier.ChampExiste(u"RAISON")) {
    // An origin beyond the last known one is treated as a user's, which keeps the cast within the
    // enumeration.
    const Cardinal Origine = EntierKrT(AFichier, u"ORIGCREAT");
    // A negative origin reads as 0, the users' (EntierKrT).
    E.OrigineCreation = Origine > static_cast<Cardinal>(OCEC_Pre_ChangementSalle)
                            ? OCEC_Utilisateur
                            : static_cast<TypeOrigineCreationEtiquetteCours>(Origine);
    E.Code = AFichier.LireChaine(u"CODE");
    E.Raison = AFichier.LireChaine(u"RAISON");
    E.Libelles[Professeur] = AFichier.LireChaine(u"LIBELPROF");
    E.Libelles[Classe] = AFichier.LireChaine(u"LIBELCLASS");
    E.Libelles[Salle] = AFichier.LireChaine(u"LIBELSALLE");
  } else {
    ConvertirLibelleEtiquetteKrT(AFichier.LireChaine(u"LIBELLE"), AFichier.LireChaine(u"CODE"), E);
  }
  // Comes after both branches because the search needs the reason and the origin they fill in. 0
  // means that the base has no matching label, and the row is still created.
  E.IdentEtiquetteVLT = EtiquetteBase(E);
  // A label without a reason is dropped, and the links that refer to it are then dropped by
  // LireRelationsCoursEtiquetteKrT.
  if (!E.Raison.empty()) T->XiEtiquetteCoursKRT->Creer(E);
  return 0;
}

Integer LireRelationsCoursEtiquetteKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCoursKrT || !T->XiEtiquetteCoursKRT || !T->XiRelationCoursEtiquetteKRT || !DatesImportCompatiblesKrT())
    return 0;
  TypeRelationCoursEtiquetteKRT R{};
  R.Ident = EntierKrT(AFichier, u"IDENT");
  R.IdentCoursKrt = EntierKrT(AFichier, u"COURS");
  R.IdentEtiquetteKrt = EntierKrT(AFichier, u"ETIQUETTE");
  R.Semaine = EntierKrT(AFichier, u"SEMAINE");
  const Cardinal NCours = T->XiCoursKrT->NumeroDeIdent(R.IdentCoursKrt);
  // Both ends must already be loaded, so this file has to follow the courses and the labels.
  if (NCours == 0 || T->XiEtiquetteCoursKRT->NumeroDeIdent(R.IdentEtiquetteKrt) == 0) return 0;
  // The week as a base week; one outside 1 to 52 belongs to no course.
  if (R.Semaine <= 52 && T->XiCoursKrT->Lire(NCours).DomaineCours.Contient(static_cast<Integer>(R.Semaine)))
    T->XiRelationCoursEtiquetteKRT->Creer(R);
  return 0;
}

Integer LirePrecisionsKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiPrecisionKrT) return 0;
  TypePrecisionKrT P{};
  P.GenreRessource = GenreRessourceKrT(AFichier);
  P.Ident = EntierKrT(AFichier, u"IDENT");
  P.IdentRelationCoursKrT = EntierKrT(AFichier, u"RELATCOURS");
  P.IdentCoursKrT = EntierKrT(AFichier, u"COURS");
  P.IdentProfesseurKrT = EntierKrT(AFichier, u"PROFESSEUR");
  P.IdentRessourceKrT = EntierKrT(AFichier, u"RESSOURCE");
  // The identifiers are stored as read, with no lookup, so a row may name a course or relation
  // that its table does not hold.
  T->XiPrecisionKrT->Creer(P);
  return 0;
}

Integer LireSessionsConseilKrT(TFichierDBase& AFichier) {
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  const String Libelle = AFichier.LireChaine(u"LIBELLE");
  const TDateTime Debut = AFichier.LireDate(u"DATEDEBUT");
  const TDateTime Fin = AFichier.LireDate(u"DATEFIN");
  const Integer Place = EntierSigneKrT(AFichier, u"PLACEEDT");
  // The place is passed on signed, so a negative one reaches the importer unchanged. Without an
  // importer, or with identifier 0, the session is ignored.
  if (TImportConseilsDeClasseKRT* I = ImportConseils(); I && Ident > 0) I->AddSessionConseil(Ident, Libelle, Debut, Fin, Place);
  return 0;
}

Integer LireConseilsDeClasseKrT(TFichierDBase& AFichier) {
  const Cardinal Session = EntierKrT(AFichier, u"SESSION");
  const Cardinal Cours = EntierKrT(AFichier, u"COURS");
  // Links a council course to its session; both identifiers are handed over as read, without any
  // test here.
  if (TImportConseilsDeClasseKRT* I = ImportConseils()) I->AddCoursALaSessionConseil(Session, Cours);
  return 0;
}

// The third member is the step to run after the file, null when there is none; the lambdas drop
// the steps' result. Whatever runs these entries must load a file after those its reader looks up:
// courses before everything that names them, labels before their links.
const TypeLecteurTableKrT LecteursCoursKrT[9] = {
    {u"KRT_COURS.DBF", &LireCoursKrT, [] { FinaliserCoursKrT(); }},
    {u"KRT_RELATIONCOURS.DBF", &LireRelationsCoursKrT, nullptr},
    {u"KRT_ANNULATIONCOURS.DBF", &LireAnnulationsCoursKrT, nullptr},
    // The file list attaches the post-load only where it applies.
    {u"KRT_RELATIONCOURSSUBSTITUT.DBF", &LireSubstitutionsCoursKrT, [] { FinaliserSubstitutionsCoursKrT(); }},
    {u"KRT_ETIQUETTECOURS.DBF", &LireEtiquettesCoursKrT, nullptr},
    {u"KRT_RELATIONCOURSETIQUETTE.DBF", &LireRelationsCoursEtiquetteKrT, nullptr},
    {u"KRT_PRECISION.DBF", &LirePrecisionsKrT, nullptr},
    {u"KRT_SESSIONCONSEIL.DBF", &LireSessionsConseilKrT, nullptr},
    {u"KRT_CONSEILDECLASSE.DBF", &LireConseilsDeClasseKrT, nullptr},
};

}  // namespace qv
