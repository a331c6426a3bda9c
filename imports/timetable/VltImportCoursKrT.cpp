/*
 * Brings the product's courses into the base and realigns school life records when the day's first
 * hour changes. RecupererCoursKrT drives a run: calendar and grid checks, pairing of resources,
 * then CreerCoursKrT; both return true when the run is refused or stopped. The walk goes from
 * ParcourirCoursProduitKrT through TraiterCoursKrT to CreerCoursBase, which writes the base
 * course's ident into the product record's IdentVLT. Substitutions, cancellations and weekly
 * labels find their courses through that link, so they have to follow the walk. With the Trouver
 * callback set, the same walk reports what it finds and creates nothing.
 */
#include "imports/timetable/VltImportCoursKrT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <map>
#include <unordered_map>
#include <set>
#include <vector>

#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltCorrespondanceCahierTexte.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "imports/timetable/VltImportProfesseursKrT.h"
#include "imports/timetable/VltCahiersTexteKrT.h"
#include "imports/timetable/VltSuiviGrilleKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/ServiceCoursDirect.interface.h"
#include "school/services/teaching/VltCahierDeTexte.h"
#include "school/services/teaching/VltCours.h"
#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/services/timetable/VltAnnulationCours.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/services/timetable/ServiceEtiquetteCours.interface.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/services/timetable/VltRelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

namespace {

// Every row of a product or base table, by number.
template <class T, class F>
void PourChaqueLigneCours(const T* ATable, F&& AFaire) {
  // A missing table counts as an empty one, so callers pass optional tables without testing them.
  // The record is one variable refilled for each row: a callback that needs a row after it returns
  // has to copy it.
  if (!ATable) return;
  TypeParcoursXi Parcours;
  ATable->InitialiserParcours(Parcours);
  typename T::TEnregistrement R;
  while (ATable->SuivantEtLire(Parcours, R)) AFaire(Parcours.FNumero, R);
}

// Turns a stored ident into the current record number. Zero stands for "none" throughout: a zero
// ident, or a table that is not there, gives 0, and callers test that single value.
template <class T>
Cardinal NumeroBaseCours(Cardinal AIdent) {
  const T* Table = TableCourante<T>();
  return Table && AIdent != 0 ? Table->NumeroDeIdent(AIdent) : 0;
}

const TBaseXiDor* BaseCours() { return BaseXiDorAppelsGardes(); }

// The weeks of the school year, used to trim each course's weeks. Without a base or its year
// parameters the result is the empty domain, and everything intersected with it becomes empty too.
TypeDomaine MasqueAnnee() {
  const TBaseXiDor* B = BaseCours();
  const TParametresAnnee* A = B ? B->Parametres<TParametresAnnee>() : nullptr;
  return A ? A->GetDomaineAnnee() : TypeDomaine{};
}

// The state of one course creation.
struct TEtatCreationCours {
  // One instance lives for one whole walk, so the answer about services and the substitute matches
  // below carry over from one course to the next.
  explicit TEtatCreationCours(TContexteImportKrT& AContexte) : Contexte(AContexte) {}
  TContexteImportKrT& Contexte;
  // Dropped to false at the first service that would need the question, so the operator is asked
  // at most once in a walk.
  bool DemanderUneFois = true;
  // Holds the operator's answer for the rest of the walk; it starts at true, which is what runs
  // that do not ask keep using.
  bool CreerServices = true;
  // Set by TraiterCoursKrT for the teacher link in hand, 0 for a course without teacher; the
  // lookups in the precision table depend on it.
  Cardinal IdentLienCourant = 0;
  // Base course number to the base normal course it was matched for.
  std::map<Cardinal, Cardinal> Substitutions;
  // Set, the walk finds instead of creating: each class or group a course would go to is given.
  std::function<void(const TypeCoursKrTDeRessource&)> Trouver;
  // The product's course links by course ident, each course's in the table's walk order: read
  // once for the whole walk (the walk writes none), rather than the whole table for each course.
  std::unordered_map<Cardinal, std::vector<TypeRelationCoursKrT>> LiensParCours;
  // Returns a reference into the map, or to a shared empty list when the course has no link, so
  // callers can loop without a test. The reference holds as long as LiensParCours is not refilled.
  const std::vector<TypeRelationCoursKrT>& LiensDuCours(Cardinal AIdentCoursKrT) const {
    static const std::vector<TypeRelationCoursKrT> Aucun;
    const auto I = LiensParCours.find(AIdentCoursKrT);
    return I == LiensParCours.end() ? Aucun : I->second;
  }
};

constexpr const char16_t* QuestionServices =
    u"Les emplois du temps induisent de nouveaux services de notation. Souhaitez-vous que VELTRAC les crée "
    u"automatiquement ?";

// The base teachers of a base course's links, ascending.
std::set<Cardinal> ProfesseursDuCoursBase(Cardinal ACours) {
  // A set, so that teachers are compared whatever the order of the links and a teacher linked
  // twice counts once.
  std::set<Cardinal> R;
  if (const TXiRelationCoursRessource* Liens = TableCourante<TXiRelationCoursRessource>())
    for (const Cardinal N : Liens->NumerosRelationsDeCoursEtGenre(ACours, Professeur))
      R.insert(Liens->Relation(N).NumeroRessource);
  return R;
}

// The base links found through an index, in the order of their numbers (the order in which a
// walk of the whole table meets them).
TCardinalDynArray ParNumeros(TCardinalDynArray ANumeros) {
  // The index gives no order to rely on here. Sorting makes the outcome repeatable: it fixes which
  // matching course is reused first and the order in which room names are joined.
  std::sort(ANumeros.begin(), ANumeros.end());
  return ANumeros;
}

// The rooms of a base course, joined with " - " in the order of their links.
String SallesDuCoursBase(Cardinal ACours) {
  const TXiSalle* Salles = TableCourante<TXiSalle>();
  const TXiRelationCoursRessource* Liens = TableCourante<TXiRelationCoursRessource>();
  String R;
  // An empty text is also what a course without rooms gives, and it matches a product course
  // without rooms. A link to a room that no longer exists is passed over without leaving a
  // separator behind.
  if (!Salles || !Liens) return R;
  for (const Cardinal N : ParNumeros(Liens->NumerosRelationsDeCoursEtGenre(ACours, Salle))) {
    TypeSalle S;
    if (!Salles->LireSiExiste(Liens->Relation(N).NumeroRessource, S)) continue;
    if (!R.empty()) R += u" - ";
    R += S.Nom;
  }
  return R;
}

// Among the subject's services only (its index), not the whole table.
bool ServiceExiste(Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse, Cardinal AGroupe) {
  // The class and group numbers are compared even when they are 0, so a service for a whole class
  // is not taken for one of a group. Co-teachers are not compared: the same subject, teacher,
  // class and group are enough for the service to count as present.
  const TXiService* Services = TableCourante<TXiService>();
  return Services && Services->UnServiceDeMatiereEtGenre(AMatiere, GS_Matiere, [&](Cardinal, const TypeService& S) {
    return S.NumeroProfesseur == AProfesseur && S.NumeroClasse == AClasse && S.NumeroGroupe == AGroupe;
  });
}

// Tells a base that already has services, where new ones are put to the operator, from an empty
// one, where they are created without asking.
bool BaseAServices() {
  const TXiService* Services = TableCourante<TXiService>();
  return Services && Services->NombreArticles() > 0;
}

// The creation of a base course for one class (AGenre Classe) or group, or the reuse of a match.
void CreerCoursBase(TEtatCreationCours& AEtat, Cardinal ANumeroCoursKrT, const TypeCoursKrT& ACours,
                    Cardinal AMatiere, Cardinal AProfesseur, const std::set<Cardinal>& ACoEnseignants,
                    const String& ASalles, TypeGenreRessource AGenre, Cardinal ARessource) {
  TContexteImportKrT& Contexte = AEtat.Contexte;
  // Exactly one of these two is filled, according to AGenre; the other stays 0, which is the form
  // ServiceExiste compares and the new service stores.
  const Cardinal Classe = AGenre == TypeGenreRessource::Classe ? ARessource : 0;
  const Cardinal Groupe_ = AGenre == Groupe ? ARessource : 0;

  // The teaching service.
  bool CreerService = false;
  // The import type decides whether a missing service may be created. TI_Aucun leaves it to the
  // run, and to the operator in a recovery; TI_Importer and TI_SvceNotation ask for it outright;
  // any other type creates none but still brings the course.
  switch (ACours.TypeImport) {
    case TI_Aucun: {
      const bool Recuperation =
          Contexte.Genre == cGenreImportRecuperationKRT || Contexte.Genre == cGenreImportRecuperationZQ;
      // The question waits for the first service that is really missing, so a recovery that needs
      // no new service raises none. When the base has no service at all, the answer is taken as
      // yes.
      if (Recuperation && AEtat.DemanderUneFois && !ServiceExiste(AMatiere, AProfesseur, Classe, Groupe_)) {
        AEtat.DemanderUneFois = false;
        AEtat.CreerServices = BaseAServices() ? Contexte.Confirmer(QuestionServices) : true;
      }
      CreerService = AEtat.CreerServices;
      break;
    }
    case TI_Importer:
    case TI_SvceNotation: CreerService = true; break;
    default: break;
  }
  // Tested again even after the question, because an earlier course of the same walk may have
  // created this service: two courses a week of one subject, teacher and class give one service.
  if (CreerService && !ServiceExiste(AMatiere, AProfesseur, Classe, Groupe_)) {
    if (TXiService* Services = TableCourante<TXiService>()) {
      TypeService S;
      Services->InitialiserContenu(S);
      S.NumeroMatiere = AMatiere;
      S.NumeroProfesseur = AProfesseur;
      S.NumeroClasse = Classe;
      S.NumeroGroupe = Groupe_;
      S.EstEnCoEnseignement = !ACoEnseignants.empty();
      const TCardinalDynArray Co(ACoEnseignants.begin(), ACoEnseignants.end());
      AppelGarde(&GetServiceService, [&](IServiceService& I) {
        Cardinal N = 0;
        I.Creer(S, Co, N);
      });
    }
  }
  // This type brings the notation service and no course, so the work ends before the base courses
  // are looked at and IdentVLT is left as it was.
  if (ACours.TypeImport == TI_SvceNotation) return;

  TXiCours* Cours = TableCourante<TXiCours>();
  TXiCoursKrT* Produit = Contexte.Tables().XiCoursKrT.get();
  if (!Cours || !Produit) return;
  TypeCours C;
  Cours->InitialiserContenu(C);
  C.Place = ACours.Place;
  // A child course keeps its place relative to its father, so the two are added: a father at place
  // 20 and a child at 2 give 22. ParcourirCoursProduitKrT skips the fathers themselves, which
  // makes this the one spot where their place counts.
  if (ACours.Parente == CoursFils) {
    TypeCoursKrT Pere;
    if (Produit->LireSiExiste(NumeroKrTDIdent(*Produit, ACours.IdentPereKrT), Pere)) C.Place += Pere.Place;
  }
  C.Duree = ACours.Duree;
  C.Periode = ACours.Periode;
  // The course's weeks within the school year, and the weeks it may have holding them (the
  // table's default holds none: a course that could take place in no week).
  const TypeDomaine Masque = MasqueAnnee();
  C.DomaineCours = ACours.DomaineCours * Masque;
  C.DomainePotentiel = C.DomaineCours;
  // Without the new management the product's status is put aside and each course comes in as a
  // normal one. The substitute and permanence rules below then have no effect.
  C.StatutCours = Contexte.NouvelleGestionKRTDImportDesCours ? ACours.StatutCours : EnseignementNormal;
  C.IdentKrT = ACours.IdentCoursKRT;
  C.Etat = Pose;
  C.NumeroMatiere = AMatiere;
  // The main teacher joins the co-teachers in one set, so matching and linking treat them alike. A
  // teacher without base correspondent has number 0 and is left out.
  std::set<Cardinal> Professeurs = ACoEnseignants;
  if (AProfesseur != 0) Professeurs.insert(AProfesseur);

  // A base course of that class or group that matches is reused.
  std::vector<Cardinal> Candidats;
  // Candidates come from the links of this one class or group, in link order, and the first that
  // passes all the tests below is taken. A course of the same hour for another class is therefore
  // never considered.
  if (const TXiRelationCoursRessource* Liens = TableCourante<TXiRelationCoursRessource>())
    for (const Cardinal N : ParNumeros(Liens->NumerosRelationsDeRessource(AGenre, ARessource)))
      Candidats.push_back(Liens->Relation(N).NumeroCours);
  for (const Cardinal N : Candidats) {
    TypeCours B;
    if (!Cours->LireSiExiste(N, B)) continue;
    // Place, duration, period and subject have to be equal: a course moved by one place is not
    // recognised, and a new base course is created for it.
    if (B.NumeroMatiere != AMatiere || B.Place != C.Place || B.Duree != C.Duree || B.Periode != C.Periode) continue;
    // Rooms are compared as joined text, so their order counts: "A - B" does not match "B - A".
    // TraiterCoursKrT has to build its text with the same separator as SallesDuCoursBase.
    if (B.StatutCours != C.StatutCours || SallesDuCoursBase(N) != ASalles) continue;
    const std::set<Cardinal> ProfesseursBase = ProfesseursDuCoursBase(N);
    bool Accord = false;
    // A permanence matches when neither side has a teacher. A base course with no week left in the
    // year may have more teachers than the product: teachers 4 and 7 in the base accept 4 alone.
    // Once the base course has weeks the two sets must be equal, so the same 4 is refused there.
    if (C.StatutCours == EnseignementPermanence)
      Accord = ProfesseursBase.empty() && Professeurs.empty();
    else if ((B.DomaineCours * Masque).EstVide())
      Accord = std::includes(ProfesseursBase.begin(), ProfesseursBase.end(), Professeurs.begin(), Professeurs.end());
    else
      Accord = ProfesseursBase == Professeurs;
    if (!Accord) continue;
    if ((C.StatutCours == EnseignementRemplacement || C.StatutCours == EnseignementPermanence) &&
        !(B.DomaineCours * Masque).EstVide()) {
      // It must stand in for the same normal course.
      Cardinal NormalBase = 0, NormalProduit = 0;
      // Finds the normal course on each side, the first relation met being kept. The product's
      // side goes through IdentVLT of its normal course, so it is 0 as long as that course has not
      // been linked.
      PourChaqueLigneCours(TableCourante<TXiRelationCoursSubstitut>(), [&](Cardinal, const TypeRelationCoursSubstitut& R) {
        if (R.NumeroCoursSubstitut == N && NormalBase == 0) NormalBase = R.NumeroCoursNormal;
      });
      PourChaqueLigneCours(Contexte.Tables().XiRelationCoursSubstitutKRT.get(),
                           [&](Cardinal, const TypeRelationCoursSubstitutKRT& R) {
                             if (R.IdentCoursSubstitutKrt == ACours.Ident && NormalProduit == 0) {
                               TypeCoursKrT K;
                               if (Produit->LireSiExiste(NumeroKrTDIdent(*Produit, R.IdentCoursNormalKrt), K))
                                 NormalProduit = NumeroBaseCours<TXiCours>(K.IdentVLT);
                             }
                           });
      if (NormalBase != 0) {
        if (NormalBase != NormalProduit) continue;
      } else {
        // The base course has no normal course yet, since the relations are written after the
        // walk. The first product course that takes it reserves it for its normal course: if
        // course 30 was taken for normal course 12, a later match for 15 is refused and looks
        // further.
        const auto [I, Nouveau] = AEtat.Substitutions.try_emplace(N, NormalProduit);
        if (!Nouveau && I->second != NormalProduit) continue;
      }
    }
    // Reuse adds weeks and removes none: a base course on weeks 1 to 10 that matches a product
    // course on weeks 11 to 20 ends with 1 to 20, within the school year.
    const TypeDomaine Semaines = (B.DomaineCours + C.DomaineCours) * Masque;
    ModifierDomaineCours(N, Semaines);
    if (!(Semaines - B.DomainePotentiel).EstVide()) {
      // The weeks it may have widened to those it now has.
      TypeCours M;
      // Read again because the weeks have just been changed through another call; a model made
      // from the earlier copy would carry the old weeks back.
      if (Cours->LireSiExiste(N, M)) {
        M.DomainePotentiel = M.DomainePotentiel + Semaines;
        AppelGarde(&GetServiceCoursDirect, [&](IServiceCoursDirect& S) { S.ModifierSurModele(N, M); });
      }
    }
    TCardinalDynArray Nouveaux;
    for (const Cardinal P : Professeurs)
      if (!ProfesseursBase.count(P)) Nouveaux.push_back(P);
    if (!Nouveaux.empty()) CreerRelationsDepuisTableau(N, Professeur, Nouveaux);
    // The product record is read again by number and only IdentVLT is changed before it is
    // written. This is the link CoursBaseDeKrT follows later.
    TypeCoursKrT K = Produit->Lire(ANumeroCoursKrT);
    K.IdentVLT = Cours->IdentDeNumero(N);
    Produit->Modifier(ANumeroCoursKrT, K);
    return;
  }

  // The number stays 0 unless the service fills it, so both a refused call and a creation without
  // result end here, with the product course left unlinked.
  Cardinal Cree = 0;
  if (!AppelGarde(&GetServiceCoursDirect, [&](IServiceCoursDirect& S) { S.CreerSurModele(C, Cree); }) || Cree == 0)
    return;
  TypeCoursKrT K = Produit->Lire(ANumeroCoursKrT);
  K.IdentVLT = Cours->IdentDeNumero(Cree);
  Produit->Modifier(ANumeroCoursKrT, K);
  const TCardinalDynArray Tableau(Professeurs.begin(), Professeurs.end());
  if (!Tableau.empty()) CreerRelationsDepuisTableau(Cree, Professeur, Tableau);
  // The class or group link is what a later call finds its candidates by; without it the new
  // course could not be reused for the next matching product course.
  CreerRelationsDepuisTableau(Cree, AGenre, {ARessource});
  if (!ASalles.empty()) {
    try {
      CreerRelationPourLibelleSalle(Cree, ASalles);
    } catch (const Exception&) {
      // A room the base refuses leaves the course without it.
    }
  }
}

// The base number of a linked product resource of that genre and ident; 0 otherwise.
Cardinal RessourceBaseKrT(const TTablesKrT& ATables, TypeGenreRessource AGenre, Cardinal AIdentKrT) {
  // Goes from the product ident to the product record, then through its stored base ident to the
  // base number. A resource that was not paired gives 0, and TraiterCoursKrT then leaves it out.
  // Genres other than class and group also give 0.
  if (AGenre == TypeGenreRessource::Classe && ATables.XiClasseKrT) {
    TypeClasseKrT C;
    if (ATables.XiClasseKrT->LireSiExiste(NumeroKrTDIdent(*ATables.XiClasseKrT, AIdentKrT), C))
      return NumeroBaseCours<TXiClasse>(C.IdentClasseVLT);
  } else if (AGenre == Groupe && ATables.XiGroupeKrT) {
    TypeGroupeKrT G;
    if (ATables.XiGroupeKrT->LireSiExiste(NumeroKrTDIdent(*ATables.XiGroupeKrT, AIdentKrT), G))
      return NumeroBaseCours<TXiGroupe>(G.IdentGroupeVLT);
  }
  return 0;
}

// Whether a precision of the current link excludes that resource.
bool ExcluParPrecision(const TTablesKrT& ATables, Cardinal AIdentLien, TypeGenreRessource AGenre, Cardinal AIdentKrT) {
  // Answers whether a precision of that link names the resource, and the caller gives it its
  // sense: for classes and parts a named one is left out, for rooms a named one is kept. A link
  // ident of 0 matches no precision.
  bool Exclu = false;
  PourChaqueLigneCours(ATables.XiPrecisionKrT.get(), [&](Cardinal, const TypePrecisionKrT& P) {
    if (AIdentLien != 0 && P.IdentRelationCoursKrT == AIdentLien && P.GenreRessource == AGenre &&
        P.IdentRessourceKrT == AIdentKrT)
      Exclu = true;
  });
  return Exclu;
}

// One product course for one teacher link (0: none, a permanence without teacher).
void TraiterCoursKrT(TEtatCreationCours& AEtat, Cardinal ANumeroCoursKrT, const TypeCoursKrT& ACours,
                     const std::vector<TypeRelationCoursKrT>& ALiensProfesseurs, const TypeRelationCoursKrT* ALien,
                     const std::set<Cardinal>& ACoEnseignants) {
  const TTablesKrT& Tables = AEtat.Contexte.Tables();
  Cardinal Professeur_ = 0;
  if (ALien) {
    TypeProfesseurKrT P;
    if (!Tables.XiProfesseurKrT ||
        !Tables.XiProfesseurKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiProfesseurKrT, ALien->IdentRessourceKrT), P))
      return;
    Professeur_ = NumeroBaseCours<TXiProfesseur>(P.IdentProfesseurVLT);
    // A product teacher who counts for one person and has no base correspondent drops the course
    // for this link. With another count the course goes on with teacher 0.
    if (P.NombreDOccurences == 1 && Professeur_ == 0) return;
  }
  // True when the whole course goes to this call: one teacher, a co-taught course, or no teacher.
  // Otherwise several teachers share the course and each is given the classes and parts that the
  // precisions of his link leave him.
  const bool Seul =
      ALiensProfesseurs.size() == 1 || (ALiensProfesseurs.size() > 1 && ACours.EstUnCoursEnCoEnseignement) ||
      ALiensProfesseurs.empty();
  AEtat.IdentLienCourant = ALien ? ALien->Ident : 0;

  // The subject: the link's own when it names a real one, else the course's.
  Cardinal IdentMatiereKrT = ACours.IdentMatiereKrT;
  // The same record serves both lookups. It may hold the link's subject after the first, so the
  // second reads the subject finally chosen, and its base ident is the one used.
  TypeMatiereKrT M;
  if (ALien && ALien->IdentMatiereKrT >= 2 && Tables.XiMatiereKrT &&
      Tables.XiMatiereKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiMatiereKrT, ALien->IdentMatiereKrT), M) &&
      !M.EstArticleVideKrT)
    IdentMatiereKrT = ALien->IdentMatiereKrT;
  if (!Tables.XiMatiereKrT || !Tables.XiMatiereKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiMatiereKrT, IdentMatiereKrT), M))
    return;
  const Cardinal Matiere = NumeroBaseCours<TXiMatiere>(M.IdentMatiereVLT);
  // A base course needs a subject: when it has no correspondent nothing is created or reported for
  // this link.
  if (Matiere == 0) return;

  const std::vector<TypeRelationCoursKrT>& Liens = AEtat.LiensDuCours(ACours.Ident);
  std::vector<Cardinal> Groupes, Classes;
  if (Seul) {
    // One group link is enough for the classes to be ignored, since the group already stands for
    // its pupils. The choice rests on the links and not on their correspondents: a course whose
    // groups are all unpaired does not fall back on its classes.
    const bool AvecGroupe = std::any_of(Liens.begin(), Liens.end(), [](const auto& L) { return L.GenreRessource == Groupe; });
    for (const auto& L : Liens)
      if (L.GenreRessource == (AvecGroupe ? Groupe : TypeGenreRessource::Classe))
        if (const Cardinal R = RessourceBaseKrT(Tables, L.GenreRessource, L.IdentRessourceKrT))
          (AvecGroupe ? Groupes : Classes).push_back(R);
  } else {
    // Pairs of genre and ident, because a class and a part may carry the same ident. With class 3
    // and parts 11 and 12 linked, and a precision excluding 12, the composition is class 3 and
    // part 11.
    std::set<std::pair<Integer, Cardinal>> Composition;
    bool AvecParties = false;
    // This loop has to finish before the classes are handled: with a part present the classes
    // become members of the composition, without one they are courses of their own.
    for (const auto& L : Liens)
      if (L.GenreRessource == PartieDivision &&
          !ExcluParPrecision(Tables, AEtat.IdentLienCourant, PartieDivision, L.IdentRessourceKrT)) {
        AvecParties = true;
        Composition.insert({static_cast<Integer>(PartieDivision), L.IdentRessourceKrT});
      }
    for (const auto& L : Liens)
      if (L.GenreRessource == TypeGenreRessource::Classe &&
          !ExcluParPrecision(Tables, AEtat.IdentLienCourant, TypeGenreRessource::Classe, L.IdentRessourceKrT)) {
        if (AvecParties)
          Composition.insert({static_cast<Integer>(TypeGenreRessource::Classe), L.IdentRessourceKrT});
        else if (const Cardinal R = RessourceBaseKrT(Tables, TypeGenreRessource::Classe, L.IdentRessourceKrT))
          Classes.push_back(R);
      }
    if (AvecParties) {
      // The group made of exactly those classes and parts: the course's groups first, then all.
      const auto ComposeDe = [&](Cardinal AIdentGroupe) {
        std::set<std::pair<Integer, Cardinal>> C;
        PourChaqueLigneCours(Tables.XiRelationRessourcesKrT.get(), [&](Cardinal, const TypeRelationRessourcesKrT& R) {
          if (R.GenreRessource1 == Groupe && R.IdentRessource1KrT == AIdentGroupe &&
              (R.GenreRessource2 == TypeGenreRessource::Classe || R.GenreRessource2 == PartieDivision))
            C.insert({static_cast<Integer>(R.GenreRessource2), R.IdentRessource2KrT});
        });
        return C == Composition;
      };
      Cardinal Trouve = 0;
      for (const auto& L : Liens)
        if (Trouve == 0 && L.GenreRessource == Groupe && ComposeDe(L.IdentRessourceKrT)) Trouve = L.IdentRessourceKrT;
      if (Trouve == 0 && Tables.XiGroupeKrT)
        PourChaqueLigneCours(Tables.XiGroupeKrT.get(), [&](Cardinal, const TypeGroupeKrT& G) {
          if (Trouve == 0 && ComposeDe(G.Ident)) Trouve = G.Ident;
        });
      // No group has that composition, so there is nothing in the base to attach the course to and
      // this teacher's share is left out.
      if (Trouve == 0) return;
      if (const Cardinal R = RessourceBaseKrT(Tables, Groupe, Trouve)) Groupes.push_back(R);
    }
  }

  // The rooms: those the current link names by precision when it has any, else all.
  bool PrecisionsSalles = false;
  PourChaqueLigneCours(Tables.XiPrecisionKrT.get(), [&](Cardinal, const TypePrecisionKrT& P) {
    if (AEtat.IdentLienCourant != 0 && P.IdentRelationCoursKrT == AEtat.IdentLienCourant && P.GenreRessource == Salle)
      PrecisionsSalles = true;
  });
  String Salles;
  for (const auto& L : Liens) {
    if (L.GenreRessource != Salle) continue;
    // The test is reversed here compared with classes and parts: once the link names a room, the
    // rooms it does not name are the ones dropped. Of rooms A and B with a precision on B, the
    // text is "B"; with no precision it is "A - B".
    if (PrecisionsSalles && !ExcluParPrecision(Tables, AEtat.IdentLienCourant, Salle, L.IdentRessourceKrT)) continue;
    TypeSalleKrT S;
    if (!Tables.XiSalleKrT || !Tables.XiSalleKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiSalleKrT, L.IdentRessourceKrT), S))
      continue;
    if (!Salles.empty()) Salles += u" - ";
    Salles += S.Nom;
  }

  // Search mode stops here, before anything is written. The callback gets one call for each group,
  // or for each class when there is no group, with the weeks as the product holds them, not
  // trimmed to the school year.
  if (AEtat.Trouver) {
    std::set<Cardinal> Professeurs = ACoEnseignants;
    if (Professeur_ != 0) Professeurs.insert(Professeur_);
    const bool SurGroupes = !Groupes.empty();
    for (const Cardinal R : SurGroupes ? Groupes : Classes)
      AEtat.Trouver({ANumeroCoursKrT, SurGroupes ? Groupe : TypeGenreRessource::Classe, R, Matiere, Professeurs, Salles,
                     ACours.Periode, ACours.DomaineCours, ACours.StatutCours});
    return;
  }
  if (!Groupes.empty()) {
    for (const Cardinal G : Groupes)
      CreerCoursBase(AEtat, ANumeroCoursKrT, ACours, Matiere, Professeur_, ACoEnseignants, Salles, Groupe, G);
  } else {
    for (const Cardinal C : Classes)
      CreerCoursBase(AEtat, ANumeroCoursKrT, ACours, Matiere, Professeur_, ACoEnseignants, Salles,
                     TypeGenreRessource::Classe, C);
  }
}

// The base course a product course ident is linked to; 0 otherwise.
Cardinal CoursBaseDeKrT(const TTablesKrT& ATables, Cardinal AIdentKrT) {
  // Relies on the ident written by CreerCoursBase, so it gives 0 for each course the walk left out
  // and the importers that call it pass over that course.
  TypeCoursKrT C;
  if (!ATables.XiCoursKrT || !ATables.XiCoursKrT->LireSiExiste(NumeroKrTDIdent(*ATables.XiCoursKrT, AIdentKrT), C))
    return 0;
  return NumeroBaseCours<TXiCours>(C.IdentVLT);
}

// The product's substitutions between linked courses: the base relation's weeks gain the
// product's (created when missing), then the substitute course gains the weeks of the product's
// that its normal course has and it has not.
void ImporterSubstitutionsKrT(TContexteImportKrT& AContexte) {
  const TTablesKrT& Tables = AContexte.Tables();
  TXiCours* Cours = TableCourante<TXiCours>();
  if (!Cours) return;
  PourChaqueLigneCours(Tables.XiRelationCoursSubstitutKRT.get(), [&](Cardinal, const TypeRelationCoursSubstitutKRT& R) {
    const Cardinal Normal = CoursBaseDeKrT(Tables, R.IdentCoursNormalKrt);
    const Cardinal Substitut = CoursBaseDeKrT(Tables, R.IdentCoursSubstitutKrt);
    // Both ends have to be in the base; a substitution with one course left out of the import is
    // passed over.
    if (Normal == 0 || Substitut == 0) return;
    Cardinal Relation = 0;
    TypeDomaine Domaine;
    PourChaqueLigneCours(TableCourante<TXiRelationCoursSubstitut>(),
                         [&](Cardinal N, const TypeRelationCoursSubstitut& L) {
                           if (L.NumeroCoursNormal == Normal && L.NumeroCoursSubstitut == Substitut) {
                             Relation = N;
                             Domaine = L.Domaine;
                           }
                         });
    if (Relation != 0)
      ModifierDomaineRelationCoursSubstitut(Relation, Domaine + R.Domaine);
    else
      CreerRelationCoursSubstitut(Normal, Substitut, R.Domaine);
    // Read after the relation is written, so the weeks compared are those the base then holds.
    TypeCours CN, CS;
    if (!Cours->LireSiExiste(Normal, CN) || !Cours->LireSiExiste(Substitut, CS)) return;
    // With the substitution on weeks 10 to 12, the normal course on 10 and 11 and the substitute
    // on 10, week 11 is added: 12 is not a week of the normal course, and 10 is already there.
    const TypeDomaine Ajout = (R.Domaine * CN.DomaineCours) - CS.DomaineCours;
    if (!Ajout.EstVide()) ModifierDomaineCours(Substitut, CS.DomaineCours + Ajout);
  });
}

// The product's course labels: a linked one has its teachers', classes' and rooms' texts set
// where they differ ignoring case, accents and surrounding spaces; another is created and linked.
void ImporterEtiquettesKrT(TContexteImportKrT& AContexte) {
  TXiEtiquetteCoursKRT* Produit = AContexte.Tables().XiEtiquetteCoursKRT.get();
  TXiEtiquetteCours* Etiquettes = TableCourante<TXiEtiquetteCours>();
  if (!Produit || !Etiquettes) return;
  // The numbers are listed before the loop, which lets the loop write the new idents into the same
  // table without disturbing its own progress.
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeEtiquetteCoursKRT E;
    if (!Produit->LireSiExiste(N, E)) continue;
    if (const Cardinal B = NumeroBaseCours<TXiEtiquetteCours>(E.IdentEtiquetteVLT)) {
      const TypeEtiquetteCours Base = Etiquettes->Lire(B);
      for (const TypeGenreRessource Genre : {Professeur, TypeGenreRessource::Classe, Salle}) {
        const String& Texte = E.Libelles[Genre];
        // Trimming and case serve the comparison; the text written is the product's as it stands.
        // A change of case alone is thus left as it is in the base.
        if (ComparerChainesSansCasse(Trim(Base.Libelles[Genre]), Trim(Texte)) != 0)
          AppelGarde(&GetServiceEtiquetteCours, [&](IServiceEtiquetteCours& S) { S.ModifierLibelle(B, Genre, Texte); });
      }
      continue;
    }
    TypeEtiquetteCours L;
    Etiquettes->InitialiserContenu(L);
    L.OrigineCreation = E.OrigineCreation;
    L.Raison = E.Raison;
    L.Code = E.Code;
    L.Libelles = E.Libelles;
    Cardinal Cree = 0;
    if (AppelGarde(&GetServiceEtiquetteCours, [&](IServiceEtiquetteCours& S) { S.CreerSurModele(L, Cree); }) &&
        Cree != 0) {
      // Without this ident ImporterEtiquettesSemainesKrT could not find the base label, so the
      // labels have to be imported before their weeks.
      E.IdentEtiquetteVLT = Etiquettes->IdentDeNumero(Cree);
      Produit->Modifier(N, E);
    }
  }
}

// The product's labels by week on linked courses: another label of the base on that course and
// week gives way, then the relation is created; the same one is left.
void ImporterEtiquettesSemainesKrT(TContexteImportKrT& AContexte) {
  const TTablesKrT& Tables = AContexte.Tables();
  if (!Tables.XiEtiquetteCoursKRT) return;
  PourChaqueLigneCours(Tables.XiRelationCoursEtiquetteKRT.get(), [&](Cardinal, const TypeRelationCoursEtiquetteKRT& R) {
    const Cardinal Cours = CoursBaseDeKrT(Tables, R.IdentCoursKrt);
    TypeEtiquetteCoursKRT E;
    if (Cours == 0 ||
        !Tables.XiEtiquetteCoursKRT->LireSiExiste(NumeroKrTDIdent(*Tables.XiEtiquetteCoursKRT, R.IdentEtiquetteKrt), E))
      return;
    const Cardinal Etiquette = NumeroBaseCours<TXiEtiquetteCours>(E.IdentEtiquetteVLT);
    // A label whose creation failed has no base ident, and its weeks are passed over rather than
    // attached to nothing.
    if (Etiquette == 0) return;
    Cardinal Existante = 0, EtiquetteExistante = 0;
    // The walk just notes the relation it finds; deletion and creation come after it, so the table
    // is not changed while it is being read.
    PourChaqueLigneCours(TableCourante<TXiRelationCoursEtiquette>(), [&](Cardinal N, const TypeRelationCoursEtiquette& L) {
      if (L.NumeroCours == Cours && L.Semaine == R.Semaine) {
        Existante = N;
        EtiquetteExistante = L.NumeroEtiquetteCours;
      }
    });
    if (Existante != 0 && EtiquetteExistante == Etiquette) return;
    // The old relation goes before the new one is made, which keeps a single label for a course
    // and week.
    if (Existante != 0) SupprimerRelationCoursEtiquette(Existante);
    CreerRelationCoursEtiquette(Cours, Etiquette, R.Semaine);
  });
}

// The base absence a product absence of a teacher or a class stands for: same genre, resource,
// start place and reason; 0 when none.
Cardinal AbsenceBaseDeKrT(const TypeAbsenceRessourceKrT& A) {
  const TypeGenreRessource Genre = A.Genre == KRT_GA_Professeur ? Professeur : TypeGenreRessource::Classe;
  // The product's idents are signed here. They are tested before the cast, since a negative one
  // would turn into a very large number.
  const Cardinal Ressource =
      A.IdentRessourceVLT <= 0 ? 0
      : Genre == Professeur    ? NumeroBaseCours<TXiProfesseur>(static_cast<Cardinal>(A.IdentRessourceVLT))
                               : NumeroBaseCours<TXiClasse>(static_cast<Cardinal>(A.IdentRessourceVLT));
  // An absence without a known reason looks for a base absence whose reason number is 0, not for
  // one with just any reason.
  const Cardinal Motif =
      A.IdentMotifAbsenceVLT > 0 ? NumeroBaseCours<TXiMotifAbsenceRessource>(static_cast<Cardinal>(A.IdentMotifAbsenceVLT)) : 0;
  Cardinal Trouvee = 0;
  // A negative start place cannot match: cast to unsigned it would become a huge place, so such an
  // absence gives 0 at once.
  if (Ressource != 0 && A.PlaceDebut >= 0)
    PourChaqueLigneCours(TableCourante<TXiAbsenceRessource>(), [&](Cardinal N, const TypeAbsenceRessource& B) {
      if (Trouvee == 0 && B.GenreRessource == Genre && B.NumeroRessource == Ressource &&
          B.PlaceDebut == static_cast<Cardinal>(A.PlaceDebut) && B.NumeroMotif == Motif)
        Trouvee = N;
    });
  return Trouvee;
}

// The product's cancellations of linked courses: a council's become manual ones, an absence's
// name the base absence it stands for (an untreated one is manual); one already in the base for
// that course, cause and cause number gains the weeks, else it is created.
void ImporterAnnulationsKrT(TContexteImportKrT& AContexte) {
  const TTablesKrT& Tables = AContexte.Tables();
  const TypeDomaine Masque = MasqueAnnee();
  PourChaqueLigneCours(Tables.XiCoursKRTAnnule.get(), [&](Cardinal, const TypeCoursKRTAnnule& C) {
    const Cardinal Cours = CoursBaseDeKrT(Tables, C.IdentCoursKrt);
    if (Cours == 0) return;
    TypeCauseAnnulationCours Cause = C.Cause;
    Cardinal NumeroCause = 0;
    // Kept apart because the cause itself is replaced on the next line, and the end of the
    // function still has to know that a council was behind it.
    const bool Conseil = Cause == cacSessionConseil || Cause == cacConseilDeClasse;
    if (Conseil) Cause = cacManuelle;
    if (Cause == cacAbsence) {
      TypeAbsenceRessourceKrT A;
      if (Tables.XiAbsenceRessourceKrT &&
          Tables.XiAbsenceRessourceKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiAbsenceRessourceKrT, C.IdentCause), A)) {
        // An untreated absence has no counterpart to point at in the base, so its cancellation is
        // stored as manual, with cause number 0.
        if (A.Genre == KRT_GA_NonTraite) Cause = cacManuelle;
        else NumeroCause = AbsenceBaseDeKrT(A);
      }
    }
    Cardinal Existante = 0;
    TypeDomaine Domaine;
    PourChaqueLigneCours(TableCourante<TXiAnnulationCours>(), [&](Cardinal N, const TypeAnnulationCours& B) {
      // All three have to agree, so one course may hold a manual cancellation and one by absence
      // side by side, each with its own weeks.
      if (Existante == 0 && B.NumeroCours == Cours && B.GenreCauseAnnulation == Cause &&
          B.NumeroCauseAnnulation == NumeroCause) {
        Existante = N;
        Domaine = B.DomaineAnnulation;
      }
    });
    if (Existante != 0)
      ModifierDomaineAnnulation(Existante, (Domaine + C.Domaine) * Masque);
    else
      CreerAnnulationCours(Cours, Cause, NumeroCause, C.Domaine);
    // The cancellation became a manual one, so the label is what still shows on those weeks that a
    // council was the cause.
    if (Conseil)
      AppelGarde(&GetServiceRelationCoursEtiquette, [&](IServiceRelationCoursEtiquette& S) {
        S.EtiqueterCoursPourConseilSiPasDeja(Cours, C.Domaine);
      });
  });
}

}  // namespace

namespace {

// Every product course the creation brings, for each of its teacher links as the creation takes
// them; false when interrupted (only while creating).
bool ParcourirCoursProduitKrT(TEtatCreationCours& Etat) {
  TContexteImportKrT& AContexte = Etat.Contexte;
  const TTablesKrT& Tables = AContexte.Tables();
  // Refilled at each walk, so links deleted earlier by SupprimerCoursProfesseursMultiplesKrT are
  // not in it.
  Etat.LiensParCours.clear();
  PourChaqueLigneCours(Tables.XiRelationCoursKrT.get(), [&](Cardinal, const TypeRelationCoursKrT& L) {
    Etat.LiensParCours[L.IdentCoursKrT].push_back(L);
  });
  for (const Cardinal N : NumerosParIdent(*Tables.XiCoursKrT)) {
    // A search neither moves the progress display nor can be interrupted, which is why
    // ParcourirCoursKrT can ignore the result.
    if (!Etat.Trouver) {
      if (AContexte.Interrompu()) return false;
      AContexte.Avancer();
    }
    TypeCoursKrT C;
    // A father course is not created itself: its children are, each taking the father's place into
    // account in CreerCoursBase.
    if (!Tables.XiCoursKrT->LireSiExiste(N, C) || C.Parente == CoursPere || C.TypeImport == TI_Ignorer) continue;
    std::vector<TypeRelationCoursKrT> LiensProfesseurs;
    for (const TypeRelationCoursKrT& L : Etat.LiensDuCours(C.Ident))
      if (L.GenreRessource == Professeur) LiensProfesseurs.push_back(L);
    // The order of idents decides who is the main teacher of a co-taught course: links to teachers
    // 9, 4 and 6 make 4 the main one, with 6 and 9 as co-teachers, whatever the order in the
    // table.
    std::sort(LiensProfesseurs.begin(), LiensProfesseurs.end(),
              [](const auto& A, const auto& B) { return A.IdentRessourceKrT < B.IdentRessourceKrT; });
    if (C.EstUnCoursEnCoEnseignement && !LiensProfesseurs.empty()) {
      std::set<Cardinal> Co;
      for (std::size_t I = 1; I < LiensProfesseurs.size(); ++I) {
        TypeProfesseurKrT P;
        if (Tables.XiProfesseurKrT &&
            Tables.XiProfesseurKrT->LireSiExiste(
                NumeroKrTDIdent(*Tables.XiProfesseurKrT, LiensProfesseurs[I].IdentRessourceKrT), P))
          if (const Cardinal B = NumeroBaseCours<TXiProfesseur>(P.IdentProfesseurVLT)) Co.insert(B);
      }
      TraiterCoursKrT(Etat, N, C, LiensProfesseurs, &LiensProfesseurs.front(), Co);
    } else if (LiensProfesseurs.empty() && C.StatutCours == EnseignementPermanence) {
      TraiterCoursKrT(Etat, N, C, LiensProfesseurs, nullptr, {});
    } else {
      // One pass for each teacher, so two teachers who are not co-teaching each get their own base
      // course. A course without teacher that is not a permanence gives no pass and is not
      // brought.
      for (const TypeRelationCoursKrT& L : LiensProfesseurs) TraiterCoursKrT(Etat, N, C, LiensProfesseurs, &L, {});
    }
  }
  return true;
}

}  // namespace

void ParcourirCoursKrT(TContexteImportKrT& AContexte, const std::function<void(const TypeCoursKrTDeRessource&)>& ATrouver) {
  if (!AContexte.Tables().XiCoursKrT || !ATrouver) return;
  TEtatCreationCours Etat(AContexte);
  Etat.Trouver = ATrouver;
  ParcourirCoursProduitKrT(Etat);
}

// True means the run has to stop, false that it went to its end; with no course table there is
// nothing to do and the result is false.
bool CreerCoursKrT(TContexteImportKrT& AContexte) {
  const TTablesKrT& Tables = AContexte.Tables();
  if (!Tables.XiCoursKrT) return false;
  TEtatCreationCours Etat(AContexte);
  if (!ParcourirCoursProduitKrT(Etat)) return true;
  // Labels come first because the weekly ones need their base idents, and the substitutions and
  // cancellations need the courses linked by the walk just done.
  if (AContexte.NouvelleGestionKRTDImportDesCours) {
    ImporterEtiquettesKrT(AContexte);
    ImporterSubstitutionsKrT(AContexte);
    ImporterAnnulationsKrT(AContexte);
    ImporterEtiquettesSemainesKrT(AContexte);
  }
  // The homework-book entries of normal courses whose room changed follow them; those left on
  // courses without weeks, or outside their course's, are given new courses (an automatic run
  // fails on them, another fails when their choice is cancelled).
  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTDeCoursNormalAyantChangeDeSalleApreImportKRT(
      AContexte.DomaineImportCours);
  TCardinalDynArray Cahiers;
  TGestionCours::RechercheCahiersDeTextesAssociesADesCoursSansDomaine(Cahiers);
  if (!Cahiers.empty()) {
    if (AContexte.Genre == cGenreImportMAJAutoCoursKRT || AContexte.Genre == cGenreImportMAJAutoCoursZQ) {
      AppelGarde(&GetServiceParametresImportKrt, [](IServiceParametresImportKrt& S) {
        S.AjouterMessageDAlerteImportAutoKrT(MessageIA_PbCahierDeTextes);
      });
      // An automatic run has nobody to choose new courses for the entries, so it leaves an alert
      // and stops before the courses without weeks are cleaned.
      return true;
    }
    if (!AssocierCahiersDeTexteAuxNouveauxCours(Cahiers, AContexte.ChoixCahiersDeTextes)) return true;
  }
  // Comes after the entries have been given their new courses: cleaning earlier would act on
  // courses that entries still hang on.
  TGestionCours::NettoyerLesCoursSansDomaine();
  TTraitementCahierDeTexte::ReportAutomatiqueDeCDTSurCoursAnnulesParSalleApreImportKRT(AContexte.DomaineImportCours);
  SupprimerCoursEnDouble();
  return false;
}

namespace {

// The two genres that run without an operator; for them a question becomes an alert and a refusal.
bool EstAutomatiqueCours(Byte AGenre) {
  return AGenre == cGenreImportMAJAutoCoursKRT || AGenre == cGenreImportMAJAutoCoursZQ;
}

void AjouterAlerte(TypeMessageAlerteImportAutoKrT AMessage) {
  AppelGarde(&GetServiceParametresImportKrt,
             [&](IServiceParametresImportKrt& S) { S.AjouterMessageDAlerteImportAutoKrT(AMessage); });
}


// The correspondence screen of that list, shown with the run's choices: validated or not.
bool CorrespondanceValidee(TContexteImportKrT& AContexte, Integer AListe) {
  // With nobody to make the choices the screen counts as cancelled, and the caller refuses the
  // run.
  if (!AContexte.ChoixCorrespondance) return false;
  return AfficherCorrespondanceKrT(AContexte, AListe, cOrigineKrTProduit, *AContexte.ChoixCorrespondance) == 1;
}

}  // namespace

void SupprimerCoursProfesseursMultiplesKrT(TContexteImportKrT& AContexte) {
  TTablesKrT& Tables = AContexte.Tables();
  TXiRelationCoursKrT* Liens = Tables.XiRelationCoursKrT.get();
  TXiCoursKrT* Cours = Tables.XiCoursKrT.get();
  if (!Liens || !Cours || !Tables.XiProfesseurKrT) return;
  // Collected with their numbers first, because the deletions below act on the table being walked.
  std::vector<std::pair<Cardinal, TypeRelationCoursKrT>> Multiples;
  PourChaqueLigneCours(Liens, [&](Cardinal N, const TypeRelationCoursKrT& L) {
    if (L.GenreRessource != Professeur) return;
    TypeProfesseurKrT P;
    if (Tables.XiProfesseurKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiProfesseurKrT, L.IdentRessourceKrT), P) &&
        P.NombreDOccurences > 100)
      Multiples.emplace_back(N, L);
  });
  for (const auto& Multiple : Multiples) {
    const Cardinal NumeroLien = Multiple.first;
    const TypeRelationCoursKrT& L = Multiple.second;
    // Tried in this order, and the first genre that has a link loses its first one: a class link
    // if there is one, else a group link, else a part's. Links that remain are harmless to the
    // walk, which starts from the courses and no longer finds this one.
    for (const TypeGenreRessource Genre : {TypeGenreRessource::Classe, Groupe, PartieDivision}) {
      Cardinal Premier = 0;
      PourChaqueLigneCours(Liens, [&](Cardinal N, const TypeRelationCoursKrT& R) {
        if (Premier == 0 && R.IdentCoursKrT == L.IdentCoursKrT && R.GenreRessource == Genre) Premier = N;
      });
      if (Premier != 0) {
        Liens->Supprimer(Premier);
        break;
      }
    }
    // Two of the collected links may belong to the same course. The second time the course is
    // already gone and its number is 0, hence the test, and likewise the one on the link itself.
    if (const Cardinal C = NumeroKrTDIdent(*Cours, L.IdentCoursKrT)) Cours->Supprimer(C);
    if (Liens->ArticleExiste(NumeroLien)) Liens->Supprimer(NumeroLien);
  }
}

bool RecupererCoursKrT(TContexteImportKrT& AContexte, const TypeGrilleSauveeKrT& AGrilleSauvee) {
  const Integer APlacesParJourSauvees = AGrilleSauvee.PlacesParJour;
  // The one flag of refusal: each later check is made while it is false, so the operator gets no
  // further question after a no, and an automatic run leaves one alert.
  bool F = false;
  Integer W = 0, JoursFermes = 0;
  const bool Auto = EstAutomatiqueCours(AContexte.Genre);
  // One check, two ways of failing: an automatic run refuses and leaves the alert, another asks
  // and goes on when the operator agrees.
  const auto Refuser = [&](TypeMessageAlerteImportAutoKrT AAlerte, const String& AQuestion) {
    if (Auto) {
      F = true;
      AjouterAlerte(AAlerte);
    } else if (!AContexte.Confirmer(AQuestion)) {
      F = true;
    }
  };
  if (AContexte.Contient(I_KRT_Cours)) {
    // Done before the checks and the pairing, so that these courses take no part in either.
    SupprimerCoursProfesseursMultiplesKrT(AContexte);
    W = SemainesEcartCalendrierKrT(AContexte);
    // The gap is in whole weeks, so calendars starting a few days apart give 0; this separate test
    // catches a different first day of the week.
    if (W == 0 && PremierJourSemaineDiffereKrT(AContexte))
      Refuser(MessageIA_PremierJourSemaine, QuestionPremierJourSemaineKrT(AContexte.Genre));
    // A gap of 52 weeks or more is another school year and is refused in each kind of run, without
    // a question. A gap from 1 to 51 can be accepted by the operator.
    if (W > 51) {
      F = true;
      if (Auto)
        AjouterAlerte(MessageIA_AnneePrecedente);
      else
        AContexte.Informer(
            u"la base KRT depuis laquelle vous importez les emplois du temps provient d'une autre année scolaire. "
            u"L'import est annulé.");
    } else if (W != 0) {
      const TBaseXiDor* B = BaseCours();
      const TParametresAnnee* A = B ? B->Parametres<TParametresAnnee>() : nullptr;
      const String DateBase = A ? TexteDateJJMMAAAA(A->GetPremiereDateSemaine()) : String();
      Refuser(MessageIA_PremierLundi, String(u"Le premier lundi du calendrier importé (") + u" " +
                                          TexteDateJJMMAAAA(AContexte.DebutPremiereSemaineKrT) + u") " +
                                          u"diffère du premier lundi de VELTRAC (" + DateBase + u")." + u"\n" +
                                          u"Confirmez-vous l'import ?");
    }
    if (!F) {
      // The days the product's grid no longer opens.
      const std::vector<Integer> Fermes = JoursDevenusNonOuvresKrT(AGrilleSauvee.JoursOuvres);
      JoursFermes = static_cast<Integer>(Fermes.size());
      if (!Fermes.empty()) Refuser(MessageIA_JoursOuvres, QuestionJoursNonOuvresKrT(Fermes));
    }
    // These two checks concern automatic runs alone. The current label of the first place and the
    // number of places a day are compared with the values saved earlier, and a difference in
    // either stops the run.
    if (!F && Auto) {
      const TBaseXiDor* B = BaseCours();
      const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
      const TParametresLibelle* L = B ? B->Parametres<TParametresLibelle>() : nullptr;
      const TypeLibellesHoraire& Sauves = AContexte.LibellesHorairesSauves[H_Debut];
      if (L && !Sauves.empty() && L->GetLibelleHoraire(H_Debut, 0) != Sauves.front().StrHeure) {
        F = true;
        AjouterAlerte(MessageIA_LibellesHeure);
      } else if (G && G->PlacesParJour() != APlacesParJourSauvees) {
        F = true;
        AjouterAlerte(MessageIA_ParametresGrille);
      }
    }
    if (!F) {
      if (!Auto) {
        if (!ProfesseursKrTSansCorrespondant(AContexte, false)) ApparierProfesseursKrTParNom(AContexte);
        // Each kind's test is paired with its screen. The kinds are taken in this order, and a
        // cancelled screen ends the series through the flag.
        const std::pair<bool (*)(TContexteImportKrT&, bool), Integer> Listes[] = {
            {&MatieresKrTSansCorrespondant, cListeKrTMatieres},
            {&ProfesseursKrTSansCorrespondant, cListeKrTProfesseurs},
            {&ClassesKrTSansCorrespondant, cListeKrTClasses},
            {&GroupesKrTSansCorrespondant, cListeKrTGroupes}};
        for (const auto& [SansCorrespondant, Liste] : Listes) {
          if (F) break;
          if (!SansCorrespondant(AContexte, false)) continue;
          if (!CorrespondanceValidee(AContexte, Liste)) F = true;
          else if (Liste == cListeKrTGroupes) ImporterGroupesGAEVKrT(AContexte, true);
        }
      } else if (MatieresKrTSansCorrespondant(AContexte, true) || ProfesseursKrTSansCorrespondant(AContexte, true) ||
                 ClassesKrTSansCorrespondant(AContexte, true) || GroupesKrTSansCorrespondant(AContexte, true)) {
        F = true;
        AjouterAlerte(MessageIA_Correspondance);
      } else if (CoursKrTPerdantCahierDeTextes(AContexte)) {
        F = true;
        AjouterAlerte(MessageIA_PbCahierDeTextes);
      } else {
        ApparierProfesseursKrTParNom(AContexte);
      }
    }
  }
  if (F) return true;
  // The absences come before the courses here because the cancellations, imported within
  // CreerCoursKrT in this mode, look for the base absence they refer to. In the other mode no
  // cancellation is imported and the absences follow the courses.
  if (AContexte.NouvelleGestionKRTDImportDesCours && AContexte.Contient(I_KRT_Cours))
    ImporterAbsencesRessourcesKrT(AContexte);
  MettreAJourProfesseursPrincipauxKrT(AContexte);
  if (AContexte.Contient(I_KRT_Cours)) {
    CompleterLibellesPlaces();
    // A creation that was stopped ends the run at once, so neither the absences of the other mode
    // nor the grid follow-up is done on a partial result.
    if (CreerCoursKrT(AContexte)) return true;
  }
  if (!AContexte.NouvelleGestionKRTDImportDesCours && AContexte.Contient(I_KRT_Cours))
    ImporterAbsencesRessourcesKrT(AContexte);
  SuivreGrilleApresImportCoursKrT(AContexte, AGrilleSauvee, JoursFermes, W);
  return false;
}

Integer SemainesEcartCalendrierKrT(const TContexteImportKrT& AContexte) {
  if (AContexte.DebutPremiereSemaineKrT == 0) return 0;
  const TBaseXiDor* B = BaseCours();
  const TParametresAnnee* A = B ? B->Parametres<TParametresAnnee>() : nullptr;
  if (!A) return 0;
  // The dates are cut to whole days before subtracting, so a time of day cannot change the count.
  // The sign is dropped and the division keeps whole weeks: 10 days early or late both give 1, and
  // 6 days give 0. An unknown start date or missing year parameters give 0 as well.
  const Integer Jours = static_cast<Integer>(std::floor(AContexte.DebutPremiereSemaineKrT)) -
                        static_cast<Integer>(std::floor(A->GetPremiereDateSemaine()));
  return std::abs(Jours) / 7;
}

bool ImportCoursRefuseParCalendrierKrT(const TContexteImportKrT& AContexte, Integer APlacesParJourSauvees) {
  // Answers without asking or leaving an alert. Any run is refused from 52 weeks on; below that
  // only the automatic ones are, for any gap in weeks, another first day of the week or a changed
  // number of places a day.
  const Integer W = SemainesEcartCalendrierKrT(AContexte);
  if (W >= 52) return true;
  if (AContexte.Genre != cGenreImportMAJAutoCoursKRT && AContexte.Genre != cGenreImportMAJAutoCoursZQ) return false;
  if (W != 0 || PremierJourSemaineDiffereKrT(AContexte)) return true;
  const TBaseXiDor* B = BaseCours();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  return G && G->PlacesParJour() != APlacesParJourSauvees;
}

Integer DecalerPlaceKrT(Integer APlace, Integer AEcart, Integer APlacesParJour, bool AEstFin) {
  // Without a positive number of places the day cannot be worked out, and the division below would
  // fail on 0; the place is returned as it came.
  if (APlacesParJour <= 0) return APlace;
  const Integer J = APlace / APlacesParJour, Q = APlace % APlacesParJour;
  if (AEcart >= 0) return Q + AEcart <= APlacesParJour ? J * APlacesParJour + Q + AEcart : J * APlacesParJour + APlacesParJour;
  // The record stays in its day when shifted back. With 20 places a day, place 45 is place 5 of
  // day 2: shifted by -3 it gives 42. Shifted by -8 it falls before the day, and a start is held
  // at 40 while an end goes to 39, the last place of the day before. The end then lies before the
  // start, which is how the caller knows that nothing of the absence is left.
  const Integer Position = Q + AEcart;
  if (Position >= (AEstFin ? -1 : 0)) return J * APlacesParJour + Position;
  return AEstFin ? J * APlacesParJour - 1 : J * APlacesParJour;
}

TDecalagePassageKrT DecalerPassageInfirmerieKrT(TDateTime& ADepart, TDateTime& ARetour, TDateTime AHeureDebut,
                                                TDateTime AHeureFin) {
  const TDateTime DebutDepart = std::floor(ADepart) + AHeureDebut, FinDepart = std::floor(ADepart) + AHeureFin;
  const TDateTime DebutRetour = std::floor(ARetour) + AHeureDebut;
  // Judged first, while both times are still the original ones: a passage that ended before the
  // day opens, on the day it began, has nothing left to keep. Opening at 8:30, one from 8:00 to
  // 8:20 is removed, and one from 8:10 to 8:45 becomes 8:30 to 8:45.
  if (ARetour < DebutRetour && std::floor(ARetour) == std::floor(ADepart)) return TDecalagePassageKrT::Supprime;
  // A departure exactly at the end of the day is kept. When the result is a removal, neither time
  // has been changed.
  if (ADepart > FinDepart) return TDecalagePassageKrT::Supprime;
  bool Modifie = false;
  if (ADepart < DebutDepart) {
    ADepart = DebutDepart;
    Modifie = true;
  }
  // Reached with a return before opening when the passage ends on a later day than it began; the
  // return is then brought to the opening of its own day.
  if (ARetour < DebutRetour) {
    ARetour = DebutRetour;
    Modifie = true;
  }
  return Modifie ? TDecalagePassageKrT::Modifie : TDecalagePassageKrT::Inchange;
}

void DecalerPassagesInfirmerieKrT(TDateTime AHeureDebut, TDateTime AHeureFin) {
  // Copied out first, since the services called below delete and change rows of the table being
  // walked.
  std::vector<std::pair<Cardinal, TypePassageInfirmerie>> Passages;
  PourChaqueLigneCours(TableCourante<TXiPassageInfirmerie>(),
                       [&](Cardinal N, const TypePassageInfirmerie& P) { Passages.emplace_back(N, P); });
  for (const auto& [N, P] : Passages) {
    TDateTime Depart = P.HeureDepart, Retour = P.HeureRetour;
    const TDecalagePassageKrT Action = DecalerPassageInfirmerieKrT(Depart, Retour, AHeureDebut, AHeureFin);
    // A plain copy for the lambdas, because a structured binding cannot be captured before C++20.
    const Cardinal Numero = N;
    if (Action == TDecalagePassageKrT::Supprime) {
      if (AppelGarde(&GetServicePassageInfirmerie, [&](IServicePassageInfirmerie& S) { S.Supprimer(Numero); }))
        AjouterEvenementSiPublie(u"Base", u"Information", u"Passage à l'infirmerie supprimé",
                                 u"Passage " + IntToStr(P.Ident) + u" hors des heures de la journée", 1);
    } else if (Action == TDecalagePassageKrT::Modifie) {
      // Each time is written only if it moved, and the event is recorded only if each write made
      // has succeeded.
      bool Fait = true;
      if (Depart != P.HeureDepart)
        Fait = AppelGarde(&GetServicePassageInfirmerie,
                          [&](IServicePassageInfirmerie& S) { S.ModifierHeureDepart(Numero, Depart); });
      if (Retour != P.HeureRetour)
        Fait = AppelGarde(&GetServicePassageInfirmerie,
                          [&](IServicePassageInfirmerie& S) { S.ModifierHeureRetour(Numero, Retour); }) && Fait;
      if (Fait)
        AjouterEvenementSiPublie(u"Base", u"Information", u"Passage à l'infirmerie déplacé",
                                 u"Passage " + IntToStr(P.Ident) + u" ramené au début de la journée", 1);
    }
  }
}

Integer EcartPlacesKrT(TDateTime AAncienneHeure, TDateTime ANouvelleHeure, Integer AMinutesParPlace) {
  // Rounded to the minute, because times are fractions of a day and half an hour may come out as
  // slightly less than 30 minutes, which the whole division would turn into one place fewer.
  const Integer Minutes = static_cast<Integer>(std::lround(std::fabs(AAncienneHeure - ANouvelleHeure) * 24 * 60));
  // A day that starts earlier pushes the existing places up. From 8:00 to 7:30 with 15 minutes a
  // place the result is 2, and from 8:00 to 8:30 it is -2. A part of a place is dropped: 20
  // minutes give 1.
  const Integer D = ANouvelleHeure <= AAncienneHeure ? Minutes : -Minutes;
  return AMinutesParPlace > 0 ? D / AMinutesParPlace : 0;
}

void DecalerPlacesVieScolaireKrT(TDateTime AAncienneHeure, TDateTime ANouvelleHeure) {
  const TBaseXiDor* B = BaseCours();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  if (!G) return;
  const Integer P = G->PlacesParJour();
  // The gap is measured with the current grid's minutes a place and applied to late arrivals,
  // punishments and absences alike.
  const Integer S = EcartPlacesKrT(AAncienneHeure, ANouvelleHeure, G->MinutesParPlace());
  DecalerRetardsEtPunitionsKrT(S);
  if (S != 0) {
    std::vector<std::pair<Cardinal, TypeAbsenceEleve>> Absences;
    PourChaqueLigneCours(TableCourante<TXiAbsenceEleve>(),
                         [&](Cardinal N, const TypeAbsenceEleve& A) { Absences.emplace_back(N, A); });
    // The largest unsigned value marks an absence whose end is not known. It is not a place, so it
    // is neither shifted nor compared, and it is left as it is in the record.
    constexpr Cardinal SansFin = static_cast<Cardinal>(-1);
    // The deletions first, so that a shifted absence never meets one about to go.
    std::vector<std::pair<Cardinal, TypeAbsenceEleve>> AModifier;
    for (auto& [N, A] : Absences) {
      const Integer Debut = DecalerPlaceKrT(static_cast<Integer>(A.PlaceDebut), S, P, false);
      const Integer Fin = A.PlaceFin == SansFin ? -1 : DecalerPlaceKrT(static_cast<Integer>(A.PlaceFin), S, P, true);
      const Cardinal Numero = N;
      // Happens when the whole absence falls before the new start of the day: the start is held at
      // the first place and the end goes back to the day before.
      if (A.PlaceFin != SansFin && Fin < Debut) {
        AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& I) { I.Supprimer(Numero); });
        continue;
      }
      A.PlaceDebut = static_cast<Cardinal>(Debut);
      if (A.PlaceFin != SansFin) A.PlaceFin = static_cast<Cardinal>(Fin);
      AModifier.emplace_back(N, A);
    }
    for (const auto& [N, A] : AModifier) {
      const Cardinal Numero = N;
      const TypeAbsenceEleve Valeur = A;
      AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& I) { I.Modifier(Numero, Valeur); });
    }
  }
  // The end of the day is the new start plus the length of all its places: 40 places of 15 minutes
  // from 8:00 end at 18:00.
  const TDateTime FinJournee = ANouvelleHeure + static_cast<double>(P) * G->MinutesParPlace() / (24.0 * 60);
  // Outside the test on the shift, because passages are kept as clock times: a change of less than
  // one place shifts no absence but may still leave a passage outside the day.
  DecalerPassagesInfirmerieKrT(ANouvelleHeure, FinJournee);
}

}  // namespace qv
