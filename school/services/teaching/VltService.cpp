/*
 * Answers questions about teaching services, computes their labels and hours, and walks lists of
 * them with a callback. A walk gathers service numbers first, then makes each service current and
 * calls back until the callback answers true. Much of the code starts from the service, student,
 * class, group or teacher that is current in its table, so cursor order matters: forms that take a
 * number often place the cursor for a while and reuse the form for the current article. The
 * AccederAu functions differ in that they leave the services' cursor moved. Edits go through
 * IServiceService, and the forms without a service number act on the current service.
 */
#include "school/services/teaching/VltService.h"

#include <utility>

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/UtilitaireDor_Duree.h"

namespace qv {

TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool AFiltre) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesServiceNotation* R = B ? B->Requetes<TRequetesServiceNotation>() : nullptr;
  // The request takes the filter before the dates, whereas this function takes it after them. A
  // missing base or request object gives an empty list, which callers can't tell from a student
  // without services.
  return R ? R->GetListeServicesDeLElevePourLaPeriode(ANumeroEleve, AFiltre, ADebut, AFin) : TCardinalDynArray{};
}

// --- The walks over the services

namespace {

// The callers below leave ABase at its default, the current base. That is what lets DansBase send
// the same functions to another base by changing the current base number.
TXiService* TableServices(Integer ABase = -1) { return TableCourante<TXiService>(ABase); }

// ANumeros walked in the services' table; false without it.
bool VisiterServices(const TCardinalDynArray& ANumeros, const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  return Services && VisiterArticles(*Services, ANumeros, ARappel, AData);
}

// ARappel with table T's current article put back after each call.
template <class T>
TRappelService AvecCurseurRemis(const TRappelService& ARappel) {
  // The callback is captured by reference, so the wrapper must not outlive it; the walks below use
  // it within the same call. The table is looked up again at each call, and without it the
  // callback runs unprotected by a cursor save. Putting the cursor back means that a callback
  // which moves it does not affect the next one.
  return [&ARappel](void* AData) {
    T* Table = TableCourante<T>();
    return Table ? AvecCurseurSauve(*Table, [&] { return ARappel(AData); }) : ARappel(AData);
  };
}

}  // namespace

bool ParcourirServicesDeLEleveCourant(const TRappelService& ARappel, void* AData, bool AFiltre, TDateTime ADebut,
                                      TDateTime AFin) {
  const Cardinal Eleve = NumeroCourant<TXiEleve>();
  // The service list is complete before the walk begins, so a callback may move the student's
  // cursor without changing which services follow.
  return Eleve != 0 && VisiterServices(ServicesDeLEleve(Eleve, ADebut, AFin, AFiltre), ARappel, AData);
}

bool ParcourirServicesDeLEleve(const TRappelService& ARappel, void* AData, Cardinal AEleve, TDateTime ADebut,
                               TDateTime AFin, bool AFiltre) {
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  // Existence is tested before any cursor moves, so an unknown student costs nothing and answers
  // false.
  if (!Eleves || AEleve == 0 || !Eleves->ArticleExiste(AEleve)) return false;
  // The student is made current for the whole walk, which lets callbacks read him from the
  // students' cursor. The former student comes back afterwards, also when a callback stops the
  // walk.
  return AvecCurseurSauve(*Eleves, [&] {
    return Eleves->Courant().Acceder(AEleve) && ParcourirServicesDeLEleveCourant(ARappel, AData, AFiltre, ADebut, AFin);
  });
}

bool ParcourirServicesDeLaClasse(Cardinal AClasse, const TRappelService& ARappel, void* AData, bool AAvecGroupes) {
  TXiService* Services = TableServices();
  // Unlike the walk for a given student, this one does not make AClasse current: callbacks see
  // whichever class was current before. That cursor is just put back after each call.
  return Services && AClasse != 0 &&
         VisiterServices(Services->GetListeServicesDeClasse(AClasse, AAvecGroupes), AvecCurseurRemis<TXiClasse>(ARappel),
                         AData);
}

bool ParcourirPourClasseCourante(const TRappelService& ARappel, void* AData, bool AAvecGroupes) {
  return ParcourirServicesDeLaClasse(NumeroCourant<TXiClasse>(), ARappel, AData, AAvecGroupes);
}

bool ParcourirServicesDuGroupeCourant(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  const Cardinal G = NumeroCourant<TXiGroupe>();
  // The true passed here is what separates this walk from
  // ParcourirServicesDuGroupeCourantSansClasse, which asks for the same group's services with
  // false.
  return Services && G != 0 &&
         VisiterServices(Services->GetListeServicesDeGroupe(G, true), AvecCurseurRemis<TXiGroupe>(ARappel), AData);
}

bool ParcourirServicesRattachesDuServiceCourant(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  // Read before the walk, because the walk moves the very cursor this number comes from.
  const Cardinal S = NumeroCourant<TXiService>();
  return Services && S != 0 && VisiterServices(Services->GetListeServicesRattaches(S), ARappel, AData);
}

bool ParcourirServicesFilsDeMemeGenre(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  const Cardinal S = NumeroCourant<TXiService>();
  return Services && S != 0 && VisiterServices(Services->GetListeServicesFils(S), ARappel, AData);
}

TCardinalDynArray GetListeSousServices(Cardinal AService) {
  TXiService* Services = TableServices();
  TypeService S{};
  if (!Services || !Services->LireArticle(AService, S) || !EstServiceDeMatiere(S)) return {};
  // A class's share of a group's service reaches them through its father; another only when it
  // is its own father.
  if ((S.NumeroClasse == 0 || S.NumeroGroupe == 0) && S.IdentServicePere != S.Ident) return {};
  // Example: a service with class 4 and group 9, whose father is another service, has already left
  // with an empty list. With group 0 or class 0 the idents are not compared at all, and the
  // sub-services are returned.
  return Services->GetEnsembleSousServices(AService).GetTableau();
}

bool ParcourirSousServicesDuServiceCourant(const TRappelService& ARappel, void* AData) {
  // A class's share of a group's service gives an empty list here, so the callback does not run
  // and the answer is false.
  return VisiterServices(GetListeSousServices(NumeroCourant<TXiService>()), ARappel, AData);
}

bool ParcourirServicesDeLaMatiereCourante(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  const Cardinal M = NumeroCourant<TXiMatiere>();
  if (!Services || M == 0) return false;
  TCardinalDynArray Numeros;
  // The whole table is scanned, and the matching numbers are set aside before any service is made
  // current.
  for (const Cardinal S : Services->ListeNumeros())
    if (Services->GetNumeroMatiere(S) == M) Numeros.push_back(S);
  return VisiterServices(Numeros, AvecCurseurRemis<TXiMatiere>(ARappel), AData);
}

bool ParcourirServicesDuDevoirCourant(const TRappelService& ARappel, void* AData) {
  TXiRelationDevoirService* Liens = TableCourante<TXiRelationDevoirService>();
  const Cardinal D = NumeroCourant<TXiDevoir>();
  // The services come from the links between homework and services, so one piece of homework
  // linked to services 3 and 7 gives two calls.
  return Liens && D != 0 && VisiterServices(Liens->GetListeServicesDeDevoir(D), ARappel, AData);
}

bool AccederAuServicePere() {
  TXiService* Services = TableServices();
  const Cardinal Pere = Services ? Services->GetNumeroServicePere(NumeroCourant<TXiService>()) : 0;
  // A number other than 0 proves that the table was found, which is why Services is used without a
  // new test. The cursor stays on the father; without a father it is not moved.
  return Pere != 0 && Services->Courant().Acceder(Pere);
}

namespace {

// AAction on every table's cursor of the current base, in registration order, within the cursor
// regions' marks (3 around the whole, 4 around each table).
template <class F>
void PourChaqueCurseur(F&& AAction) {
  TBaseXiDor* B = BaseXiDorHelpers();
  // The return comes before the first mark, so no region is opened without a base.
  if (!B) return;
  TGestionCourant_::MarquerZoneCourant(3);
  for (Integer I = 0; I < B->NombreTables(); ++I) {
    TGestionCourant_::MarquerZoneCourant(4);
    // A table may have no cursor manager; it is then skipped, but its pair of marks is still set
    // so that the regions stay balanced.
    if (TGestionCourant_* C = TXiCourant::GetGestionCourant(B->GetTableParIndice(I))) AAction(*C);
    TGestionCourant_::MarquerZoneCourant(-4);
  }
  TGestionCourant_::MarquerZoneCourant(-3);
}

}  // namespace

void SauverCourantsDesTables() {
  // Must be paired with RestaurerCourantsDesTables. Both act on the base that is current when they
  // are called, so the current base number has to be the same for the two calls.
  PourChaqueCurseur([](TGestionCourant_& C) { C.Sauver(); });
}

void RestaurerCourantsDesTables() {
  PourChaqueCurseur([](TGestionCourant_& C) { C.Restaurer(); });
}

void StrVolumeHoraireDuree(Cardinal AVolume, String& ATexte) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresGrille* Grille = B ? B->Parametres<TParametresGrille>() : nullptr;
  // The volume is a number of grid places, and its text depends on how long one place lasts in
  // this base. ATexte is overwritten in either case, with an empty string when there is no grid.
  ATexte = Grille ? TOutilDuree::DureePlacesEnChaine(AVolume, TypeDuree::Creer(Grille->DureePlace())) : String();
}

}  // namespace qv

// ---- The teaching services' own helpers

#include "school/services/teaching/VltCours.h"
#include "school/services/people/VltEleve.h"
#include "school/services/teaching/VltRelationMetaMatiereEleve.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/ServiceSousMatiere.interface.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

// The services' current article; 0 without one.
Cardinal ServiceCourant() {
  const TXiService* T = TableServices();
  return T ? T->Courant().NumeroArticleCourant() : 0;
}

const TRequetesServiceNotation* RequetesNotationServices() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Requetes<TRequetesServiceNotation>() : nullptr;
}

// For a sub-subject part: the subject part of the same class (its parent's parent's part in
// that class); 0 for any other service.
Cardinal ServiceDeMatiereDeLaPartie(const TXiService& T, Cardinal ANumero) {
  TypeService S;
  if (!T.LireArticle(ANumero, S) || S.GenreService != GS_SousMatiere || S.NumeroClasse == 0 || S.NumeroGroupe == 0)
    return 0;
  // Climbs two levels and comes down one. For a sub-subject part of class 4, the father is the
  // group's sub-subject service and the father's father is the group's subject service; the result
  // is that last service's part for class 4.
  return T.GetServiceDeGroupeDeClasse(T.GetNumeroServicePereDuPere(ANumero), S.NumeroClasse);
}

// The subject service a sub-subject service stands under: its subject part for a part, else its
// parent; the service itself otherwise.
Cardinal ServiceDeReference(const TXiService& T, Cardinal ANumero) {
  TypeService S;
  // A number that can't be read comes back unchanged, so callers have to read the article
  // themselves before they rely on it.
  if (!T.LireArticle(ANumero, S) || S.GenreService != GS_SousMatiere) return ANumero;
  const bool Partie = S.NumeroClasse != 0 && S.NumeroGroupe != 0;
  return Partie ? ServiceDeMatiereDeLaPartie(T, ANumero) : T.GetNumeroServicePere(ANumero);
}

// The attachment's ident of a service, or of its first class part that has one.
Cardinal IdentRattachementOuDesParties(const TXiService& T, Cardinal ANumero) {
  TypeService S;
  if (!T.LireArticle(ANumero, S)) return 0;
  // The service's own attachment wins over those of its parts. The value is an ident and not an
  // article number; NumeroServiceDeRattachement makes the conversion.
  if (S.IdentServiceRattachement != 0) return S.IdentServiceRattachement;
  for (const Cardinal P : T.GetListeServicesFils(ANumero)) {
    TypeService Partie;
    if (T.LireArticle(P, Partie) && Partie.IdentServiceRattachement != 0) return Partie.IdentServiceRattachement;
  }
  return 0;
}

Cardinal RattachementDe(const TXiService& T, Cardinal ANumero) {
  TypeService S;
  if (!T.LireArticle(ANumero, S)) return 0;
  // A group with no class marks the service of the whole group, whose attachment is sought in its
  // class parts. If the parts are for classes 4 and 5 and just the second is attached, its ident
  // is returned. Each part is first replaced by the subject service it stands under, so a
  // sub-subject finds the attachment of its subject.
  if (S.NumeroGroupe != 0 && S.NumeroClasse == 0) {
    for (const Cardinal P : T.GetListeServicesFils(ANumero))
      if (const Cardinal I = IdentRattachementOuDesParties(T, ServiceDeReference(T, P))) return I;
    return 0;
  }
  return IdentRattachementOuDesParties(T, ServiceDeReference(T, ANumero));
}

// The current base number set for the guard's life, put back after.
class TBaseCouranteTemporaire {
 public:
  // The former number is read in the initializer, before the body changes it. The guard must be a
  // named local, since an unnamed one would put the old base back at once.
  explicit TBaseCouranteTemporaire(Integer ABase) : FAncienne(GetNumeroBaseCourante()) { SetNumeroBaseCourante(ABase); }
  ~TBaseCouranteTemporaire() { SetNumeroBaseCourante(FAncienne); }
  // Copying is forbidden because each copy would set the base number again when destroyed,
  // possibly in the middle of another guard's life.
  TBaseCouranteTemporaire(const TBaseCouranteTemporaire&) = delete;
  TBaseCouranteTemporaire& operator=(const TBaseCouranteTemporaire&) = delete;

 private:
  Integer FAncienne;
};

}  // namespace

bool TService::GetServiceDeLElevePourLeDevoir(Cardinal ANumeroEleve, Cardinal ANumeroDevoir, TypeService& AArticle,
                                              TypeRelationDevoirService& ARelationDevoirService) {
  const TRequetesServiceNotation* R = RequetesNotationServices();
  const TXiService* T = TableServices();
  // The link has to be found first, as its service number is the key for the second read. When the
  // answer is false, the two outputs may be unfilled or half filled and should not be used.
  return R && T && R->GetRelationDevoirServiceDeLEleve(ANumeroEleve, ANumeroDevoir, ARelationDevoirService) &&
         T->LireArticle(ARelationDevoirService.NumeroService, AArticle);
}

TCardinalDynArray TService::GetListeDesServicesDuProfesseur(Cardinal ANumeroProfesseur) {
  TCardinalDynArray R;
  // The walk makes each service current before the callback, so ServiceCourant gives its number.
  // The false after the comma keeps the walk going to the end. The list includes what the walk
  // adds for co-taught services, not just those in the teacher's own name.
  ParcourirServicesDuProfesseur(ANumeroProfesseur, [&](void*) { return R.push_back(ServiceCourant()), false; },
                                nullptr);
  return R;
}

TCardinalDynArray TService::GetListeDesServicesDeLEleve(Cardinal ANumeroEleve) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresAnnee* A = B ? B->Parametres<TParametresAnnee>() : nullptr;
  return A ? ServicesDeLEleve(ANumeroEleve, A->GetPremiereDate(), A->GetDerniereDate()) : TCardinalDynArray{};
}

Cardinal TService::CalculVolumeHoraire(Cardinal ANumeroService) {
  const TXiService* T = TableServices();
  const TXiCours* Cours = TableCourante<TXiCours>();
  TypeService S;
  if (!T || !Cours || !T->LireArticle(ANumeroService, S)) return 0;
  // A sub-subject service gives its stored volume; for the others the volume is added up from
  // their courses.
  if (S.GenreService == GS_SousMatiere) return S.VolumeHoraire;
  TCardinalDynArray L;
  for (const Cardinal C : S.NumeroClasse != 0 ? TCours::GetListeArticleDeServiceEnClasseNumero(ANumeroService)
                                              : TCours::GetListeArticleDeServiceEnGroupeNumero(ANumeroService))
    if (TCours::EstUnCoursNormal(C)) L.push_back(C);
  Cardinal Volume = 0;
  for (size_t I = 0; I < L.size(); ++I) {
    // Of two courses alike but for their rooms, only the one earlier in the list counts.
    size_t J = 0;
    while (J < L.size() && (J == I || !TCours::EstIdentiqueALaSallePres(L[I], L[J]))) ++J;
    // J is the first other course that matches L[I], or the list's size when there is none. If
    // courses 0 and 2 match, I = 0 finds J = 2 and counts, while I = 2 finds J = 0 and is skipped.
    // In a larger set of matching courses, the first one alone counts.
    if (J < L.size() && I >= J) continue;
    TypeCours C;
    // A course whose Periode is SemaineAB counts in full and any other for half. A duration of 4
    // adds 4 or 2; a duration of 3 adds 3 or 1, as the half is rounded down.
    if (Cours->LireArticle(L[I], C)) Volume += C.Periode == SemaineAB ? C.Duree : C.Duree / 2;
  }
  return Volume;
}

String TService::StrLibelleMatiere(Cardinal ANumero) {
  const TXiService* T = TableServices();
  if (ANumero == 0 || !T) return {};
  const TypeService S = T->Lire(ANumero);
  // NumeroMatiere changes meaning with the genre: for a sub-subject service it is a number in the
  // sub-subjects' table, otherwise one in the subjects' table. Looking it up in the wrong table
  // would give the label of an unrelated article.
  if (S.GenreService == GS_SousMatiere) {
    const TXiSousMatiere* SM = TableCourante<TXiSousMatiere>();
    return SM ? SM->GetLibelleSousMatiere(S.NumeroMatiere) : String();
  }
  const TXiMatiere* M = TableCourante<TXiMatiere>();
  return M ? M->GetLibelle(S.NumeroMatiere) : String();
}

String TService::StrMatiere(Cardinal ANumero) {
  const TXiService* T = TableServices();
  const TXiMatiere* M = TableCourante<TXiMatiere>();
  TypeService S;
  if (!T || !M || !T->LireArticle(ANumero, S)) return {};
  // For a sub-subject service, S is overwritten with its father, so the last line reads the
  // father's subject number and not the sub-subject's.
  if (S.GenreService == GS_SousMatiere && !T->LireServicePere(ANumero, S)) return {};
  return M->GetLibelle(S.NumeroMatiere);
}

String TService::StrSousMatiere(Cardinal ANumero) {
  const TXiService* T = TableServices();
  const TXiSousMatiere* SM = TableCourante<TXiSousMatiere>();
  TypeService S;
  if (!T || !SM || !T->LireArticle(ANumero, S) || S.GenreService != GS_SousMatiere) return {};
  return SM->GetLibelleSousMatiere(S.NumeroMatiere);
}

String TService::StrVolumeHoraire(Cardinal ANumero) {
  const TXiService* T = TableServices();
  if (!T) return {};
  TypeService S = T->Lire(ANumero);
  // A class's share of a group's service shows the volume of the whole group's service: S is
  // replaced by the father before the volume is read. An unreadable father gives an empty text.
  if (S.NumeroGroupe != 0 && S.NumeroClasse != 0 && !T->LireServicePere(ANumero, S)) return {};
  String Texte;
  // A volume of 0 gives an empty text and not a written zero duration.
  if (S.VolumeHoraire != 0) StrVolumeHoraireDuree(S.VolumeHoraire, Texte);
  return Texte;
}

String TService::StrInfosProfesseurEtMatiere(Cardinal ANumero, const String& ASeparateur,
                                             TypeModeNomEtPrenom ATypeNomPrenom) {
  const TXiService* T = TableServices();
  if (!T || ANumero == 0 || !T->ArticleExiste(ANumero)) return {};
  // ASeparateur stands between the subject and the teachers, while the slash separates the
  // teachers from each other. With " - " and two teachers, the text has the form "subject -
  // first/second".
  return StrLibelleMatiere(ANumero) + ASeparateur + StrProfesseursService(ANumero, true, ATypeNomPrenom, u"/");
}

// ---- Attachment

bool ChercherRattachement(Cardinal& AIdent) {
  const TXiService* T = TableServices();
  // AIdent is written in every case, so a caller never keeps an old value; 0 means no attachment.
  AIdent = T ? RattachementDe(*T, ServiceCourant()) : 0;
  return AIdent != 0;
}

Cardinal IdentServiceDeRattachement() {
  Cardinal I = 0;
  ChercherRattachement(I);
  return I;
}

Cardinal NumeroServiceDeRattachement() {
  const TXiService* T = TableServices();
  const Cardinal I = IdentServiceDeRattachement();
  // An ident is stable data stored in the service, whereas a number is its place in the table;
  // cursors need the number. The answer is 0 when nothing is attached.
  return T && I != 0 ? T->NumeroDeIdent(I) : 0;
}

bool AccederAuServiceDeRattachement() {
  TXiService* T = TableServices();
  const Cardinal N = NumeroServiceDeRattachement();
  return T && N != 0 && T->Courant().Acceder(N);
}

bool AccederAuServiceDeMatiereDeLaPartie() {
  TXiService* T = TableServices();
  const Cardinal N = T ? ServiceDeMatiereDeLaPartie(*T, ServiceCourant()) : 0;
  // N can differ from 0 only if T was found, so T needs no second test. For a service that is not
  // a sub-subject part, the cursor stays where it was.
  return N != 0 && T->Courant().Acceder(N);
}

// ---- Walks

bool ParcourirServices(const TRappelService& ARappel, void* AData) {
  TXiService* T = TableServices();
  return T && ParcourirNumerosCourants(T, T->ListeNumeros(), [&] { return ARappel(AData); });
}

bool ParcourirServicesDuGroupeCourantSansClasse(const TRappelService& ARappel, void* AData) {
  TXiService* T = TableServices();
  TXiGroupe* G = TableCourante<TXiGroupe>();
  // This local is the group's article number and hides the genre value of the same name inside
  // this function.
  const Cardinal Groupe = G ? G->Courant().NumeroArticleCourant() : 0;
  if (!T || Groupe == 0) return false;
  // The group's cursor is put back after each callback, so every call starts with the same group
  // current.
  return ParcourirNumerosCourants(T, T->GetListeServicesDeGroupe(Groupe, false),
                                  [&] { return AvecCurseurSauve(*G, [&] { return ARappel(AData); }); });
}

bool ParcourirServicesDuProfesseurCourant(const TRappelService& ARappel, void* AData) {
  TXiService* T = TableServices();
  TXiProfesseur* P = TableCourante<TXiProfesseur>();
  const Cardinal Professeur = P ? P->Courant().NumeroArticleCourant() : 0;
  if (!T || Professeur == 0) return false;
  TypeEnsembleCardinal Ensemble;
  for (const Cardinal S : T->GetListeServicesDeProfesseur(Professeur)) {
    Ensemble.Ajouter(S);
    // A co-taught service is widened to the whole team's work. If the teacher has service 12,
    // which stands under co-taught service 10, the sons and sub-services of 10 join the list.
    // Service 10 itself is not added by this step. The set keeps a service reached by two paths
    // from being visited twice.
    const Cardinal Reference = ServiceDeReference(*T, S);
    if (Reference == 0 || !T->EstEnCoEnseignement(Reference)) continue;
    Ensemble.AjouterTableau(T->GetListeServicesFils(Reference));
    Ensemble.AjouterEnsemble(T->GetEnsembleSousServices(Reference));
  }
  return ParcourirNumerosCourants(T, Ensemble.GetTableau(),
                                  [&] { return AvecCurseurSauve(*P, [&] { return ARappel(AData); }); });
}

bool ParcourirServicesDuProfesseur(Cardinal ANumeroProfesseur, const TRappelService& ARappel, void* AData) {
  TXiProfesseur* P = TableCourante<TXiProfesseur>();
  if (!P || ANumeroProfesseur == 0 || !P->ArticleExiste(ANumeroProfesseur)) return false;
  // The teacher is made current because the walk below reads him from that cursor; the former
  // teacher comes back at the end.
  return AvecCurseurSauve(*P, [&] {
    return P->Courant().Acceder(ANumeroProfesseur) && ParcourirServicesDuProfesseurCourant(ARappel, AData);
  });
}

bool ParcourirServicesDeLaRelationProfMetaMatiereCourante(const TRappelService& ARappel, void* AData) {
  const TXiRelationProfMetaMatiere* L = TableCourante<TXiRelationProfMetaMatiere>();
  const TXiService* T = TableServices();
  const TRequetesServiceNotation* R = RequetesNotationServices();
  TXiProfesseur* P = TableCourante<TXiProfesseur>();
  if (!L || !T || !R || !P || L->Courant().NumeroArticleCourant() == 0) return false;
  // A copy and not a reference, so a callback that moves the links' cursor does not change the
  // level and meta-subject being compared.
  const TypeRelationProfMetaMatiere Lien = L->Courant().Contenu;
  // The walk that follows takes its teacher from this cursor, so it has to be placed on the link's
  // teacher first.
  if (!P->Courant().Acceder(Lien.NumeroProfesseur)) return false;
  return ParcourirServicesDuProfesseurCourant(
      [&](void* AD) {
        const Cardinal S = ServiceCourant();
        // Both the level and the meta-subject must match before the callback is called. A service
        // that fails the test answers false, which the walk takes as a request to go on.
        return R->GetNumeroNiveauDeService(S) == Lien.NumeroNiveau &&
               T->GetNumeroMetaMatiere(S) == Lien.NumeroMetaMatiere && ARappel(AD);
      },
      AData);
}

// ---- Teachers

bool ServiceCourantEnCoEnseignement() {
  const TXiService* T = TableServices();
  return T && T->EstEnCoEnseignement(ServiceCourant());
}

void ProfesseursDuServiceCourant(TypeEnsembleCardinal& AEnsemble, bool AAvecPrincipal, bool AVider) {
  // Without AVider the teachers are added to what the set already holds, so the teams of several
  // services can be merged.
  if (AVider) AEnsemble.Vider();
  const TXiService* T = TableServices();
  if (T) AEnsemble.AjouterEnsemble(T->GetEnsembleProfesseursEnCoEnseignement(ServiceCourant(), AAvecPrincipal));
}

TCardinalDynArray ListeProfesseursDuService(Cardinal ANumeroService, bool AAvecPrincipal) {
  const TXiService* T = TableServices();
  return T ? T->ProfesseursDuService(ANumeroService, AAvecPrincipal) : TCardinalDynArray{};
}

Cardinal SecondProfesseurDuServiceCourant() {
  const TXiService* T = TableServices();
  const Cardinal S = ServiceCourant();
  if (!T || !T->EstEnCoEnseignement(S)) return 0;
  const Cardinal Propre = T->GetNumeroProfesseur(S);
  const TypeEnsembleCardinal Sous = T->GetEnsembleSousServices(S);
  Cardinal Second = 0;
  for (Integer I = 0; I < Sous.Count(); ++I) {
    const Cardinal P = T->GetNumeroProfesseur(Sous.GetElement(I));
    // Keeps the lowest number that is neither 0 nor the service's own teacher. With own teacher 7
    // and sub-service teachers 7, 12 and 9, Second goes from 0 to 12 and then to 9.
    if (P != 0 && P != Propre && (Second == 0 || P < Second)) Second = P;
  }
  return Second;
}

Integer NombreProfesseursDesSousServices() {
  const TXiService* T = TableServices();
  if (!T) return 0;
  const TypeEnsembleCardinal Sous = T->GetEnsembleSousServices(ServiceCourant());
  TypeEnsembleCardinal Professeurs;
  // The set makes a teacher of several sub-services count once: 7, 12, 7 gives 2. The teacher of
  // the current service is not added here, so he counts only through a sub-service.
  for (Integer I = 0; I < Sous.Count(); ++I) Professeurs.Ajouter(T->GetNumeroProfesseur(Sous.GetElement(I)));
  return Professeurs.Count();
}

bool EstProfesseurDuService(Cardinal ANumeroProfesseur, Cardinal ANumeroService) {
  const TXiService* T = TableServices();
  return T && ANumeroService != 0 && T->EstProfesseurDuService(ANumeroService, ANumeroProfesseur);
}

bool EstProfesseurDuServiceCourant(Cardinal ANumeroProfesseur) {
  return EstProfesseurDuService(ANumeroProfesseur, ServiceCourant());
}

bool EstProfesseurDuServiceNumero(Cardinal ANumeroService, Cardinal ANumeroProfesseur) {
  // The question moves no cursor: nothing to save.
  return EstProfesseurDuService(ANumeroProfesseur, ANumeroService);
}

namespace {

// The current service is his, or one of its sub-services or attached services, at most
// AProfondeur levels down (a circle read from a file ends there).
bool ProfesseurDansServiceOuSousServicesA(TXiService& T, Cardinal AProfesseur, Integer AProfondeur) {
  const Cardinal S = T.Courant().NumeroArticleCourant();
  TypeService Service;
  // Depth 0 still examines the current service; the level below it is refused. Without this limit,
  // two services attached to each other would recurse without end.
  if (AProfondeur < 0 || !T.LireArticle(S, Service)) return false;
  if (Service.NumeroProfesseur == AProfesseur) return true;
  TCardinalDynArray Suivants;
  if (Service.GenreService == GS_Matiere) Suivants = T.GetEnsembleSousServices(S).GetTableau();
  // Attachments are followed just from services outside any group, whereas sub-services are
  // followed from subject services. A service that is both gives one joint list.
  if (Service.NumeroGroupe == 0)
    for (const Cardinal R : T.GetListeServicesRattaches(S)) Suivants.push_back(R);
  // Each listed service is made current before the recursion, which reads it from the cursor. The
  // first true stops the walk at every level and becomes the answer.
  return ParcourirNumerosCourants(&T, Suivants,
                                  [&] { return ProfesseurDansServiceOuSousServicesA(T, AProfesseur, AProfondeur - 1); });
}

}  // namespace

bool ProfesseurDansServiceOuSousServices(Cardinal ANumeroProfesseur) {
  TXiService* T = TableServices();
  // The number of services is limit enough: a chain without repeats can't be longer than that, so
  // the limit cuts circles and no real chain.
  return T && ProfesseurDansServiceOuSousServicesA(*T, ANumeroProfesseur, T->NombreArticles());
}

bool ProfesseurEnseigneUnSousService(Cardinal ANumeroProfesseur) {
  TXiService* T = TableServices();
  if (!T) return false;
  // The search begins below the current service, so being that service's own teacher is not enough
  // by itself. Under each sub-service it goes on to deeper sub-services and attachments.
  return ParcourirNumerosCourants(T, T->GetEnsembleSousServices(ServiceCourant()).GetTableau(),
                                  [&] { return ProfesseurDansServiceOuSousServices(ANumeroProfesseur); });
}

namespace {

// AQuestion asked with the service current in the base of that number; both put back.
template <class F>
bool DansBase(Integer A_IBase, Cardinal ANumeroService, F&& AQuestion) {
  if (ANumeroService == 0) return false;
  // Set before the table lookup, so that the lookup lands in the base A_IBase. The guard is
  // destroyed after the cursor save has ended, so the cursor is put back in the base it belongs to
  // and the former base returns last.
  const TBaseCouranteTemporaire Base(A_IBase);
  TXiService* T = TableServices();
  if (!T) return false;
  return AvecCurseurSauve(*T, [&] { return T->Courant().Acceder(ANumeroService) && AQuestion(); });
}

}  // namespace

bool EstProfesseurDuServiceDansBase(Integer A_IBase, Cardinal ANumeroProfesseur, Cardinal ANumeroService) {
  // The question has no base parameter: it reads the current service, which DansBase has placed in
  // the other base by then.
  return DansBase(A_IBase, ANumeroService, [&] { return EstProfesseurDuServiceCourant(ANumeroProfesseur); });
}

bool EnseigneUnSousServiceDansBase(Integer A_IBase, Cardinal ANumeroProfesseur, Cardinal ANumeroService) {
  return DansBase(A_IBase, ANumeroService, [&] { return ProfesseurEnseigneUnSousService(ANumeroProfesseur); });
}

String StrProfesseursServiceCourant(bool AAvecPrincipal, TypeModeNomEtPrenom AMode, const String& ASeparateur) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesVisuProfesseur* V = B ? B->Requetes<TRequetesVisuProfesseur>() : nullptr;
  TypeEnsembleCardinal Professeurs;
  // The set is filled from the current service, so a caller interested in another one goes through
  // StrProfesseursService.
  ProfesseursDuServiceCourant(Professeurs, AAvecPrincipal, true);
  return V ? V->StrListeProfesseurs(Professeurs.GetTableau(), AMode, ASeparateur, false, false) : String();
}

String StrProfesseursService(Cardinal ANumeroService, bool AAvecPrincipal, TypeModeNomEtPrenom AMode,
                             const String& ASeparateur) {
  TXiService* T = TableServices();
  if (!T || ANumeroService == 0 || !T->ArticleExiste(ANumeroService)) return {};
  // The list is built from the current service, so the asked one is made current just for the time
  // of the call.
  return AvecCurseurSauve(*T, [&] {
    return T->Courant().Acceder(ANumeroService) ? StrProfesseursServiceCourant(AAvecPrincipal, AMode, ASeparateur)
                                                : String();
  });
}

// ---- Other questions

bool ServiceCourantSansDevoir() {
  const TXiDevoir* D = TableCourante<TXiDevoir>();
  const Cardinal S = ServiceCourant();
  // No current service also answers false, so false does not prove that there is homework.
  return D && S != 0 && !D->ServiceADesDevoirs(S);
}

bool ServiceCourantFacultatif() {
  const TXiService* T = TableServices();
  if (!T || ServiceCourant() == 0) return false;
  const TypeService& S = T->Courant().Contenu;
  // The attachment is read from the service's own field, without the search through parents and
  // parts that ChercherRattachement makes.
  return S.GenreService == GS_Matiere && S.IdentServiceRattachement == 0 && S.Facultatif;
}

bool ServiceDeMatiereCompteSeul() {
  const TXiService* T = TableServices();
  if (!T || ServiceCourant() == 0 || T->Courant().Contenu.GenreService != GS_Matiere) return false;
  Cardinal I = 0;
  // A subject service without a group answers true without looking for an attachment. One with a
  // group answers true when the search, which includes its class parts, finds none.
  return T->Courant().Contenu.NumeroGroupe == 0 || !ChercherRattachement(I);
}

Integer NombreSousServicesNotes(const TypePeriodeNotationCalcul& ACriteres, bool AAvecCriteres) {
  const TXiService* T = TableServices();
  const TRequetesServiceNotation* R = RequetesNotationServices();
  const Cardinal S = ServiceCourant();
  if (!T || S == 0 || T->Courant().Contenu.GenreService == GS_SousMatiere) return 0;
  // Without criteria every sub-service counts; with them, just those the request holds to be
  // active for ACriteres.
  if (!AAvecCriteres) return T->NombreSousServices(S);
  return R ? R->GetNombreSousServicesActifs(S, ACriteres) : 0;
}

String StrLibelleMatiereServiceCourant() {
  const Cardinal S = ServiceCourant();
  return S != 0 ? TService::StrLibelleMatiere(S) : String();
}

void ServicesDeLaMetaMatiereDuLienCourant(TypeEnsembleCardinal& AEnsemble, Cardinal ANumeroMetaMatiere) {
  const TXiService* T = TableServices();
  TXiRelationRessourceEleve* Liens = TableCourante<TXiRelationRessourceEleve>();
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  const Cardinal Eleve = EleveCourant();
  if (!T || !Liens || !Eleves || Eleve == 0) return;
  TypeRelationRessourceEleve Lien;
  // AccederRelationClasseCourante moves the links' cursor, hence the save around it. The link is
  // copied into Lien before the cursor goes back; the comma expression makes the copy and then
  // yields true. Without a class link the set is left as it was.
  if (!AvecCurseurSauve(*Liens, [&] { return AccederRelationClasseCourante() && (Lien = Liens->Courant().Contenu, true); }))
    return;
  const Cardinal Examen = Eleves->Courant().Contenu.NumeroExamenScolaire;
  for (const Cardinal S : ServicesDeLEleve(Eleve, Lien.DateDebut, Lien.DateFin)) {
    // Lien is a class link, so its NumeroRessource is a class number. The test keeps subject
    // services of that class, including its share of a group's service; the service of a whole
    // group has class 0 and drops out.
    TypeService Service;
    if (!T->LireArticle(S, Service) || Service.GenreService != GS_Matiere || Service.NumeroClasse != Lien.NumeroRessource)
      continue;
    // Without an exam number the service's own meta-subject decides. With one, the student's
    // personal links decide: the service is kept if he has a link between this meta-subject and
    // the service's subject, whatever meta-subject the service itself gives.
    const bool Garde = Examen == 0 ? T->GetNumeroMetaMatiere(S) == ANumeroMetaMatiere
                                   : TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(
                                         ANumeroMetaMatiere, Eleve, Service.NumeroMatiere) != 0;
    if (Garde) AEnsemble.Ajouter(S);
  }
}

Cardinal PremierServiceDeLaMetaMatiere(Cardinal ANumeroMetaMatiere) {
  TypeEnsembleCardinal E;
  ServicesDeLaMetaMatiereDuLienCourant(E, ANumeroMetaMatiere);
  // Gives 0 when nothing was kept, which includes the case of no current student or no class link.
  return E.Count() > 0 ? E.GetElement(0) : 0;
}

bool RelationNiveauPeriodeExiste(Cardinal ANumeroPeriode, Cardinal ANumeroNiveau) {
  const TXiRelationNiveauPeriodeNotation* T = TableCourante<TXiRelationNiveauPeriodeNotation>();
  return T && T->GetNumeroRelation(ANumeroPeriode, ANumeroNiveau) != 0;
}

bool PeriodeHorsNiveauDeClasse(Cardinal ANumeroPeriode, Cardinal ANumeroClasse) {
  const TRequetesServiceNotation* R = RequetesNotationServices();
  return R && ANumeroPeriode != 0 && R->EstPeriodeLibrePourClasse(ANumeroPeriode, ANumeroClasse);
}

// ---- Wrappers

bool CreerServiceEtAcceder(const TypeService& AService, const TCardinalDynArray& ACoEnseignants) {
  // Creer writes the new service's number into ACree, and CreerEtAcceder needs that number to make
  // the new service current.
  return CreerEtAcceder<TXiService, IServiceService>(
      [&](IServiceService& S, Cardinal& ACree) { S.Creer(AService, ACoEnseignants, ACree); });
}

bool CreerServicePartieDeGroupe(Cardinal ANumeroServiceGroupe, Cardinal ANumeroClasse) {
  return AppelServiceVlt<IServiceService>([&](IServiceService& S) {
    // The call requires a place for the new number, which is then dropped: unlike
    // CreerServiceEtAcceder, this function does not hand the new part to the cursor.
    Cardinal Cree = 0;
    S.CreerServicePartieGroupePourClasse(ANumeroServiceGroupe, ANumeroClasse, Cree);
  });
}

bool ModifierArticleService(Cardinal ANumeroService, const TypeService& AService) {
  return AppelServiceVlt<IServiceService>([&](IServiceService& S) { S.Modifier(ANumeroService, AService); });
}

bool ModifierArticleService(const TypeService& AService) { return ModifierArticleService(ServiceCourant(), AService); }

bool ModifierAttributFacultatifService(Cardinal ANumeroService, bool AFacultatif) {
  return AppelServiceVlt<IServiceService>(
      [&](IServiceService& S) { S.ModifierAttributFacultatif(ANumeroService, AFacultatif); });
}

bool ModifierAttributFacultatifService(bool AFacultatif) {
  // The short form reads the cursor at the moment of the call, so a cursor moved beforehand
  // changes which service is edited.
  return ModifierAttributFacultatifService(ServiceCourant(), AFacultatif);
}

bool ModifierVolumeHoraireService(Cardinal ANumeroService, Cardinal AVolumeHoraire) {
  return AppelServiceVlt<IServiceService>(
      [&](IServiceService& S) { S.ModifierVolumeHoraire(ANumeroService, AVolumeHoraire); });
}

bool ModifierVolumeHoraireService(Cardinal AVolumeHoraire) {
  return ModifierVolumeHoraireService(ServiceCourant(), AVolumeHoraire);
}

bool SupprimerService(Cardinal ANumeroService) {
  return AppelServiceVlt<IServiceService>([&](IServiceService& S) { S.Supprimer(ANumeroService); });
}

bool SupprimerService() { return SupprimerService(ServiceCourant()); }

bool CorrigerSousMatiereDuSousService(TBaseXiDor& ABase, Cardinal ANumeroService) {
  // The tables are taken from ABase and not from the current base, since the base being corrected
  // need not be the current one. The helpers above that rely on TableServices must not be used
  // here for the same reason.
  const TXiService* Services = ABase.Table<TXiService>();
  const TXiSousMatiere* SousMatieres = ABase.Table<TXiSousMatiere>();
  TypeService Service;
  TypeSousMatiere SousMatiere;
  // An unreadable service or sub-subject leaves nothing to correct, and that counts as success.
  if (!Services || !SousMatieres || !Services->LireArticle(ANumeroService, Service) ||
      !SousMatieres->LireArticle(Service.NumeroMatiere, SousMatiere))
    return true;
  const Cardinal Matiere = Services->GetNumeroMatiere(Services->GetNumeroServicePere(ANumeroService));
  // The sub-subject is sought by label under the father's subject. If the service names "Oral" of
  // subject 3 while its father teaches subject 5, the search is for "Oral" of subject 5; 0 means
  // that it has to be created.
  Cardinal Nouvelle = SousMatieres->GetNumeroSousMatiereDeLibelle(Matiere, SousMatiere.Libelle, true);
  try {
    // The creation and the change of the service share one transaction, so a new sub-subject is
    // not meant to remain if the service can't be pointed to it.
    DansTransaction(&ABase, [&] {
      // Creer fills Nouvelle, which the next line tests, so the order matters. The service is then
      // changed both for a sub-subject that was found and for one just created.
      if (Nouvelle == 0) GetServiceSousMatiere(ABase.Services())->Creer(Matiere, SousMatiere.Libelle, Nouvelle);
      if (Nouvelle != 0) GetServiceService(ABase.Services())->ModifierMatiere(ANumeroService, 0, Nouvelle);
    });
    return true;
  } catch (const Exception&) {
    // An Exception becomes a plain false without its message; anything of another type passes on
    // to the caller.
    return false;
  }
}

}  // namespace qv
