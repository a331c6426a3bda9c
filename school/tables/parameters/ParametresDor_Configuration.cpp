#include "school/tables/parameters/ParametresDor_Configuration.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/objets/Calendrier.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/Type_RepasEleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresConfiguration, TParametresBase)

namespace {
constexpr Integer cOperationGenreEtRang = 1, cOperationVerrouillage = 8, cOperationSuspension = 12,
                  cOperationRepas = 17, cOperationServices = 18, cOperationDeconnexion = 19;

using TService = TypeParametresServiceParDefaut;
struct TChampService {
  Boolean TService::*Champ;
  const char16_t* Cle;
  Boolean Defaut;
};
// The members of the services' defaults in the order of their command, with their keys.
const TChampService cChampsService[] = {
    {&TService::AvecSousServices, u"ASS", true},
    {&TService::AvecMoyennesSousServices, u"AMSS", true},
    {&TService::AvecMoyenneMatiere, u"AMM", true},
    {&TService::AppreciationParSousService, u"APSS", false},
    {&TService::ProfResponsable, u"PR", true},
    {&TService::AfficherProfServiceSansSousServices, u"APSSS", true},
    {&TService::AfficherProfServiceMonoEnseignant, u"APSME", true},
    {&TService::ToutProfSurLigneResponsable, u"TPLR", false},
    {&TService::ProfSousMatiere, u"PSM", true},
    {&TService::MatiereSousService, u"MSS", true},
    {&TService::MatiereProfSurMemeLigne, u"MPSML", false},
};
const char16_t* const cClesRepas[] = {u"ADPM", u"ADPS"};

// The keys of a slot of the suspension (1 or 2): active, start, end.
String CleCreneau(const char16_t* AFormat, size_t ACreneau) { return Format(AFormat, {static_cast<Integer>(ACreneau + 1)}); }
}  // namespace

void TParametresConfiguration::InitialiserValeurs() {
  FGestionParEleves = false;
  FGenreAffichageRessourceEleve = greElevesDeClasse;
  FRangRessourceEleve = 0;
  FAfficherSequences = false;
  FDisciplineProfesseurAffichee = false;
  FCommentaireBase = Texte(SCommentaireBaseDefaut);
  FFichierRacineHTML.clear();
  FVerrouillageSemaines = {};
  FNomFichierDOS = false;
  FCompresserFichierDeNotes = true;
  // The establishments that manage streams turn them on themselves.
  FGestionFilieres = false;
  FTailleMaxDocJointEtablissement = 10240;
  FSuspensionImport = {0, {{{false, 8.0 / 24, 12.0 / 24}, {false, 14.0 / 24, 18.0 / 24}}}};
  FNumeroCourrier = 0;
  FGestionEntrepriseActive = true;
  FGestionENTActive = false;
  FGestionAppelsNonFaits = true;
  FActivationParGenreRepas = {true, false};
  for (const TChampService& C : cChampsService) FParametresServiceParDefaut.*C.Champ = C.Defaut;
  FDeconnexionAutomatique = {false, 3600};
  FVerrouillerCDTVises = false;
  FSemainesCalendaires = false;
  FGestionB2I = false;
  FGestionECTS = false;
  FMiseAJourBrevet = false;
}

void TParametresConfiguration::SetGestionParEleves(Boolean AValeur) {
  ModifierValeur(FGestionParEleves, AValeur, 0, &CreerParametreBooleen);
}

void TParametresConfiguration::SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre,
                                                                      Integer ARang) {
  VerifierBorneParametre(AGenre, grePersonnalise, greElevesDeNiveau);
  TGroupeModifie G;
  G.SiDifferent(FGenreAffichageRessourceEleve, AGenre, &CreerParametreEnumeration<TypeGenreAffichageRessourceEleve>, u"GA")
      .SiDifferent(FRangRessourceEleve, ARang, &CreerParametreInteger, u"RS");
  ModifierGroupe(cOperationGenreEtRang, G.Parametres(), G.Nombre(), 1, [&] {
    FGenreAffichageRessourceEleve = AGenre;
    FRangRessourceEleve = ARang;
  });
}

void TParametresConfiguration::SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AValeur) {
  VerifierBorneParametre(AValeur, grePersonnalise, greElevesDeNiveau);
  ModifierValeur(FGenreAffichageRessourceEleve, AValeur, 2, &CreerParametreEnumeration<TypeGenreAffichageRessourceEleve>);
}
void TParametresConfiguration::SetRangRessourceEleve(Integer AValeur) {
  ModifierValeur(FRangRessourceEleve, AValeur, 3, &CreerParametreInteger);
}
void TParametresConfiguration::SetAfficherSequences(Boolean AValeur) {
  ModifierValeur(FAfficherSequences, AValeur, 4, &CreerParametreBooleen);
}
void TParametresConfiguration::SetDisciplineProfesseurAffichee(Boolean AValeur) {
  ModifierValeur(FDisciplineProfesseurAffichee, AValeur, 5, &CreerParametreBooleen);
}
void TParametresConfiguration::SetCommentaireBase(const String& AValeur) {
  ModifierValeur(FCommentaireBase, AValeur, 6, &CreerParametreString);
}
void TParametresConfiguration::SetFichierRacineHTML(const String& AValeur) {
  ModifierValeur(FFichierRacineHTML, AValeur, 7, &CreerParametreString);
}

void TParametresConfiguration::SetVerrouillageSemaines(const TypeVerrouillageSemaines& AValeur) {
  TGroupeModifie G;
  G.SiDifferent(FVerrouillageSemaines.ClotureAutomatique, AValeur.ClotureAutomatique, &CreerParametreBooleen, u"ClotureAuto")
      .SiDifferent(FVerrouillageSemaines.DomaineVerrouillage, AValeur.DomaineVerrouillage, &CreerParametreDomaine,
                   u"DomaineVerrou");
  ModifierGroupe(cOperationVerrouillage, G.Parametres(), G.Nombre(), 1, [&] { FVerrouillageSemaines = AValeur; });
}

void TParametresConfiguration::SetNomFichierDOS(Boolean AValeur) {
  ModifierValeur(FNomFichierDOS, AValeur, 9, &CreerParametreBooleen);
}
void TParametresConfiguration::SetCompresserFichierDeNotes(Boolean AValeur) {
  ModifierValeur(FCompresserFichierDeNotes, AValeur, 10, &CreerParametreBooleen);
}
void TParametresConfiguration::SetGestionFilieres(Boolean AValeur) {
  ModifierValeur(FGestionFilieres, AValeur, 11, &CreerParametreBooleen, String(u"FILIERE"));
}

void TParametresConfiguration::SetSuspensionImport(const TypeSuspensionImport& AValeur) {
  TGroupeModifie G;
  G.SiDifferent(FSuspensionImport.DateFinSuspensionImport, AValeur.DateFinSuspensionImport, &CreerParametreDateTime, u"DFSI");
  for (size_t N = 0; N < 2; ++N) {
    const TypeCreneauSuspensionImport &Actuel = FSuspensionImport.Creneaux[N], &Nouveau = AValeur.Creneaux[N];
    G.SiDifferent(Actuel.Active, Nouveau.Active, &CreerParametreBooleen, CleCreneau(u"SA%d", N))
        .SiDifferent(Actuel.HeureDebut, Nouveau.HeureDebut, &CreerParametreDateTime, CleCreneau(u"SD%d", N))
        .SiDifferent(Actuel.HeureFin, Nouveau.HeureFin, &CreerParametreDateTime, CleCreneau(u"SF%d", N));
  }
  ModifierGroupe(cOperationSuspension, G.Parametres(), G.Nombre(), 1, [&] { FSuspensionImport = AValeur; });
}

void TParametresConfiguration::SetNumeroCourrier(Cardinal AValeur) {
  ModifierValeur(FNumeroCourrier, AValeur, 13, &CreerParametreCardinal);
}
void TParametresConfiguration::SetGestionEntrepriseActive(Boolean AValeur) {
  ModifierValeur(FGestionEntrepriseActive, AValeur, 14, &CreerParametreBooleen);
}
void TParametresConfiguration::SetGestionENTActive(Boolean AValeur) {
  ModifierValeur(FGestionENTActive, AValeur, 15, &CreerParametreBooleen);
}
void TParametresConfiguration::SetGestionAppelsNonFaits(Boolean AValeur) {
  ModifierValeur(FGestionAppelsNonFaits, AValeur, 16, &CreerParametreBooleen);
}

Boolean TParametresConfiguration::GetActivationParGenreRepas(Cardinal AGenre) const {
  VerifierBorneParametre(AGenre, RepasMidi, RepasSoir);
  return FActivationParGenreRepas[AGenre];
}

void TParametresConfiguration::SetActivationsParGenreRepas(const TypeActivationParGenreRepas& AValeur) {
  TGroupeModifie G;
  for (size_t I = 0; I < AValeur.size(); ++I)
    G.SiDifferent(FActivationParGenreRepas[I], AValeur[I], &CreerParametreBooleen, cClesRepas[I]);
  ModifierGroupe(cOperationRepas, G.Parametres(), G.Nombre(), 1, [&] { FActivationParGenreRepas = AValeur; });
}

void TParametresConfiguration::SetActivationParGenreRepas(Cardinal AGenre, Boolean AValeur) {
  VerifierBorneParametre(AGenre, RepasMidi, RepasSoir);
  TypeActivationParGenreRepas L = FActivationParGenreRepas;
  L[AGenre] = AValeur;
  SetActivationsParGenreRepas(L);
}

void TParametresConfiguration::SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur) {
  TGroupeModifie G;
  for (const TChampService& C : cChampsService)
    G.SiDifferent(FParametresServiceParDefaut.*C.Champ, AValeur.*C.Champ, &CreerParametreBooleen, C.Cle);
  ModifierGroupe(cOperationServices, G.Parametres(), G.Nombre(), 1, [&] { FParametresServiceParDefaut = AValeur; });
}

void TParametresConfiguration::SetDeconnexionAutomatique(const TypeDeconnexionAutomatique& AValeur) {
  TGroupeModifie G;
  G.SiDifferent(FDeconnexionAutomatique.ActivationDeconnexionAutomatique, AValeur.ActivationDeconnexionAutomatique,
                &CreerParametreBooleen, u"DECO")
      .SiDifferent(FDeconnexionAutomatique.DelaiDeconnexionAutomatique, AValeur.DelaiDeconnexionAutomatique,
                   &CreerParametreCardinal, u"DELAI");
  ModifierGroupe(
      cOperationDeconnexion, G.Parametres(), G.Nombre(), 1, [&] { FDeconnexionAutomatique = AValeur; },
      String(u"DECONNEXION"), &FDeconnexionAutomatique);
}

void TParametresConfiguration::SetTailleMaxDocJointEtablissement(Integer AValeur) {
  ModifierValeur(FTailleMaxDocJointEtablissement, AValeur, 20, &CreerParametreInteger,
                 String(u"TAILLEMAXDOCJOINTETABLISSEMENT"));
}
void TParametresConfiguration::SetVerrouillerCDTVises(Boolean AValeur) {
  ModifierValeur(FVerrouillerCDTVises, AValeur, 21, &CreerParametreBooleen);
}
void TParametresConfiguration::SetSemainesCalendaires(Boolean AValeur) {
  ModifierValeur(FSemainesCalendaires, AValeur, 22, &CreerParametreBooleen, String(u"SEMAINESCALENDAIRES"));
}
void TParametresConfiguration::SetGestionB2I(Boolean AValeur) { ModifierValeur(FGestionB2I, AValeur, 23, &CreerParametreBooleen); }
void TParametresConfiguration::SetGestionECTS(Boolean AValeur) { ModifierValeur(FGestionECTS, AValeur, 24, &CreerParametreBooleen); }
void TParametresConfiguration::SetMiseAJourBrevet(Boolean AValeur) {
  ModifierValeur(FMiseAJourBrevet, AValeur, 25, &CreerParametreBooleen);
}

TypeDomaine SemainesEcouleesAvantDate(TDateTime ADerniereDate, TDateTime APremiereDate,
                                      TDateTime APremiereDateGrille) {
  TypeDomaine R;
  const TDateTime Aujourdhui = Date();
  if (Aujourdhui < APremiereDate) return R;
  const Integer Semaine =
      TMethodesCalendrier::NumeroSemaine(std::min(Aujourdhui, ADerniereDate), APremiereDateGrille, false);
  if (Semaine >= 2) R.InclureIntervalle(1, std::min(Semaine - 1, 52));
  return R;
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  if (!FVerrouillageSemaines.ClotureAutomatique) return;
  const TypeDomaine Passees =
      SemainesEcouleesAvantDate(FAnnee->GetDerniereDate(), FAnnee->GetPremiereDate(), FAnnee->GetPremiereDateSemaine());
  TypeVerrouillageSemaines L = FVerrouillageSemaines;
  L.DomaineVerrouillage = TypeDomaine(L.DomaineVerrouillage.ValeurMasquee() | Passees.ValeurMasquee());
  SetVerrouillageSemaines(L);
}

namespace {
using T = TParametresConfiguration;
using D = TDictionnaireParametres;

const TOperationParametresBase cOperationsConfiguration[] = {
    {0, &RejouerValeur<&T::SetGestionParEleves, &D::GetBoolean>},
    {cOperationGenreEtRang, [](TParametresBase& A, const D& P) {
       T& C = static_cast<T&>(A);
       TypeGenreAffichageRessourceEleve Genre = C.GetGenreAffichageRessourceEleve();
       Integer Rang = C.GetRangRessourceEleve();
       Cardinal Valeur;
       if (P.TryGetCardinal(u"GA", Valeur)) Genre = EnumerationVerifiee<TypeGenreAffichageRessourceEleve>(Valeur);
       P.TryGetInteger(u"RS", Rang);
       C.SetGenreAffichageEtRangRessourceEleve(Genre, Rang);
     }},
    {2, &RejouerEnumeration<TypeGenreAffichageRessourceEleve, &T::SetGenreAffichageRessourceEleve>},
    {3, &RejouerValeur<&T::SetRangRessourceEleve, &D::GetInteger>},
    {4, &RejouerValeur<&T::SetAfficherSequences, &D::GetBoolean>},
    {5, &RejouerValeur<&T::SetDisciplineProfesseurAffichee, &D::GetBoolean>},
    {6, &RejouerValeur<&T::SetCommentaireBase, &D::GetChaine>},
    {7, &RejouerValeur<&T::SetFichierRacineHTML, &D::GetChaine>},
    {cOperationVerrouillage, [](TParametresBase& A, const D& P) {
       T& C = static_cast<T&>(A);
       TypeVerrouillageSemaines L = C.GetVerrouillageSemaines();
       P.TryGetBoolean(u"ClotureAuto", L.ClotureAutomatique);
       P.TryGetDomaine(u"DomaineVerrou", L.DomaineVerrouillage);
       C.SetVerrouillageSemaines(L);
     }},
    {9, &RejouerValeur<&T::SetNomFichierDOS, &D::GetBoolean>},
    {10, &RejouerValeur<&T::SetCompresserFichierDeNotes, &D::GetBoolean>},
    {11, &RejouerValeur<&T::SetGestionFilieres, &D::GetBoolean>},
    {cOperationSuspension, [](TParametresBase& A, const D& P) {
       T& C = static_cast<T&>(A);
       TypeSuspensionImport L = C.GetSuspensionImport();
       P.TryGetDateTime(u"DFSI", L.DateFinSuspensionImport);
       for (size_t N = 0; N < 2; ++N) {
         P.TryGetBoolean(CleCreneau(u"SA%d", N), L.Creneaux[N].Active);
         P.TryGetDateTime(CleCreneau(u"SD%d", N), L.Creneaux[N].HeureDebut);
         P.TryGetDateTime(CleCreneau(u"SF%d", N), L.Creneaux[N].HeureFin);
       }
       C.SetSuspensionImport(L);
     }},
    {13, &RejouerValeur<&T::SetNumeroCourrier, &D::GetCardinal>},
    {14, &RejouerValeur<&T::SetGestionEntrepriseActive, &D::GetBoolean>},
    {15, &RejouerValeur<&T::SetGestionENTActive, &D::GetBoolean>},
    {16, &RejouerValeur<&T::SetGestionAppelsNonFaits, &D::GetBoolean>},
    {cOperationRepas, [](TParametresBase& A, const D& P) {
       T& C = static_cast<T&>(A);
       TypeActivationParGenreRepas L = C.GetActivationsParGenreRepas();
       for (size_t I = 0; I < L.size(); ++I) P.TryGetBoolean(cClesRepas[I], L[I]);
       C.SetActivationsParGenreRepas(L);
     }},
    {cOperationServices, [](TParametresBase& A, const D& P) {
       T& C = static_cast<T&>(A);
       TypeParametresServiceParDefaut L = C.GetParametresServiceParDefaut();
       for (const TChampService& Champ : cChampsService) P.TryGetBoolean(Champ.Cle, L.*Champ.Champ);
       C.SetParametresServiceParDefaut(L);
     }},
    {cOperationDeconnexion, [](TParametresBase& A, const D& P) {
       T& C = static_cast<T&>(A);
       TypeDeconnexionAutomatique L = C.GetDeconnexionAutomatique();
       P.TryGetBoolean(u"DECO", L.ActivationDeconnexionAutomatique);
       P.TryGetCardinal(u"DELAI", L.DelaiDeconnexionAutomatique);
       C.SetDeconnexionAutomatique(L);
     }},
    {20, &RejouerValeur<&T::SetTailleMaxDocJointEtablissement, &D::GetInteger>},
    {21, &RejouerValeur<&T::SetVerrouillerCDTVises, &D::GetBoolean>},
    {22, &RejouerValeur<&T::SetSemainesCalendaires, &D::GetBoolean>},
    {23, &RejouerValeur<&T::SetGestionB2I, &D::GetBoolean>},
    {24, &RejouerValeur<&T::SetGestionECTS, &D::GetBoolean>},
    {25, &RejouerValeur<&T::SetMiseAJourBrevet, &D::GetBoolean>},
};
}  // namespace

std::span<const TOperationParametresBase> TParametresConfiguration::GetOperations() const { return cOperationsConfiguration; }

QV_FABRIQUE_PARAMETRES_VLT(TParametresConfiguration)

}  // namespace qv
