#include "school/stored/people/NetParametresConfiguration.h"

#include <cstring>

#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/Type_OptionsNommageGroupe.h"

namespace qv {

using fil::Ecrire;

// ---------------------------------------------------------------------------------------------
// "PCF"

namespace {

using TConfiguration = TParametresConfiguration;
constexpr std::tuple cAffichages{QV_ACCES_PARAMETRE(TConfiguration, RangRessourceEleve),
                                 QV_ACCES_PARAMETRE(TConfiguration, AfficherSequences),
                                 QV_ACCES_PARAMETRE(TConfiguration, DisciplineProfesseurAffichee),
                                 QV_ACCES_PARAMETRE(TConfiguration, CommentaireBase)};
constexpr std::tuple cOptions{QV_ACCES_PARAMETRE(TConfiguration, NomFichierDOS),
                              QV_ACCES_PARAMETRE(TConfiguration, CompresserFichierDeNotes),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionFilieres)};
constexpr std::tuple cGestion{QV_ACCES_PARAMETRE(TConfiguration, NumeroCourrier),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionEntrepriseActive),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionENTActive),
                              QV_ACCES_PARAMETRE(TConfiguration, GestionAppelsNonFaits)};
// The flags of properties 21 to 25, in that order.
constexpr std::tuple cDrapeauxFin{QV_ACCES_PARAMETRE(TConfiguration, VerrouillerCDTVises),
                                  QV_ACCES_PARAMETRE(TConfiguration, SemainesCalendaires),
                                  QV_ACCES_PARAMETRE(TConfiguration, GestionB2I),
                                  QV_ACCES_PARAMETRE(TConfiguration, GestionECTS),
                                  QV_ACCES_PARAMETRE(TConfiguration, MiseAJourBrevet)};
constexpr std::tuple cCreneauSuspension{&TypeCreneauSuspensionImport::Active, &TypeCreneauSuspensionImport::HeureDebut,
                                        &TypeCreneauSuspensionImport::HeureFin};
constexpr std::tuple cDeconnexion{&TypeDeconnexionAutomatique::ActivationDeconnexionAutomatique,
                                  &TypeDeconnexionAutomatique::DelaiDeconnexionAutomatique};

// The groups of fields of "PCF", each read and written once, so that the older forms read the
// groups they have in their order.
struct TGroupesConfiguration {
  TParametresConfiguration& C;
  IFormatter* F;

  void EcrireDebut() {
    Ecrire(F, C.GetGestionParEleves());
    Ecrire(F, static_cast<Cardinal>(C.GetGenreAffichageRessourceEleve()));
    EcrireChamps(F, C, cAffichages);
  }
  void LireDebut() {
    C.SetGestionParEleves(fil::Lire<Boolean>(F));
    C.SetGenreAffichageRessourceEleve(
        EnumerationVerifiee<TypeGenreAffichageRessourceEleve>(fil::OctetBas(fil::Lire<Cardinal>(F))));
    LireChamps(F, C, cAffichages);
  }
  void EcrireVerrouillage() {
    Ecrire(F, C.GetVerrouillageSemaines().ClotureAutomatique);
    Ecrire(F, TMethodesDomaine::DomaineEnInt64(C.GetVerrouillageSemaines().DomaineVerrouillage));
    Ecrire(F, C.GetFichierRacineHTML());
  }
  void LireVerrouillage() {
    TypeVerrouillageSemaines V;
    V.ClotureAutomatique = fil::Lire<Boolean>(F);
    V.DomaineVerrouillage = TMethodesDomaine::Int64EnDomaine(fil::Lire<Int64>(F));
    C.SetVerrouillageSemaines(V);
    C.SetFichierRacineHTML(fil::Lire<String>(F));
  }
  void EcrireOptions() { EcrireChamps(F, C, cOptions); }
  void LireOptions() { LireChamps(F, C, cOptions); }
  void EcrireSuspension() {
    const TypeSuspensionImport& S = C.GetSuspensionImport();
    TNetParametresBase::EcrireCanari(F);
    Ecrire(F, S.DateFinSuspensionImport);
    for (const TypeCreneauSuspensionImport& Creneau : S.Creneaux) EcrireChamps(F, Creneau, cCreneauSuspension);
    TNetParametresBase::EcrireCanari(F);
  }
  void LireSuspension() {
    TypeSuspensionImport S;
    TNetParametresBase::VerifierCanari(F);
    S.DateFinSuspensionImport = fil::Lire<Double>(F);
    for (TypeCreneauSuspensionImport& Creneau : S.Creneaux) LireChamps(F, Creneau, cCreneauSuspension);
    TNetParametresBase::VerifierCanari(F);
    C.SetSuspensionImport(S);
  }
  void EcrireGestion() { EcrireChamps(F, C, cGestion); }
  void LireGestion() { LireChamps(F, C, cGestion); }
  void EcrireRepas() {
    TNetParametresBase::EcrireCanari(F);
    for (Boolean Actif : C.GetActivationsParGenreRepas()) Ecrire(F, Actif);
    TNetParametresBase::EcrireCanari(F);
  }
  void LireRepas() {
    TypeActivationParGenreRepas Repas{};
    TNetParametresBase::VerifierCanari(F);
    for (Boolean& Actif : Repas) Actif = fil::Lire<Boolean>(F);
    TNetParametresBase::VerifierCanari(F);
    C.SetActivationsParGenreRepas(Repas);
  }
  template <class TFonction>
  static void ParDrapeauService(TypeParametresServiceParDefaut& S, TFonction AFonction) {
    for (Boolean* D : {&S.AvecSousServices, &S.AvecMoyennesSousServices, &S.AvecMoyenneMatiere,
                       &S.AppreciationParSousService, &S.ProfResponsable, &S.AfficherProfServiceSansSousServices,
                       &S.AfficherProfServiceMonoEnseignant, &S.ToutProfSurLigneResponsable, &S.ProfSousMatiere,
                       &S.MatiereSousService, &S.MatiereProfSurMemeLigne})
      AFonction(*D);
  }
  void EcrireServices() {
    TypeParametresServiceParDefaut S = C.GetParametresServiceParDefaut();
    TNetParametresBase::EcrireCanari(F);
    ParDrapeauService(S, [&](Boolean& D) { Ecrire(F, D); });
    TNetParametresBase::EcrireCanari(F);
  }
  void LireServices() {
    TypeParametresServiceParDefaut S;
    TNetParametresBase::VerifierCanari(F);
    ParDrapeauService(S, [&](Boolean& D) { D = fil::Lire<Boolean>(F); });
    TNetParametresBase::VerifierCanari(F);
    C.SetParametresServiceParDefaut(S);
  }
  void EcrireDeconnexion() {
    TNetParametresBase::EcrireCanari(F);
    EcrireChamps(F, C.GetDeconnexionAutomatique(), cDeconnexion);
    TNetParametresBase::EcrireCanari(F);
  }
  void LireDeconnexion() {
    TypeDeconnexionAutomatique D;
    TNetParametresBase::VerifierCanari(F);
    LireChamps(F, D, cDeconnexion);
    TNetParametresBase::VerifierCanari(F);
    C.SetDeconnexionAutomatique(D);
  }
  // The flags of properties 21 to AJusquA (21 to 25), in that order.
  void LireFin(Integer AJusquA) {
    Integer Propriete = 21;
    std::apply(
        [&](const auto&... ADrapeau) {
          ((Propriete++ <= AJusquA ? (C.*ADrapeau.Set)(fil::Lire<Boolean>(F)) : void()), ...);
        },
        cDrapeauxFin);
  }
  // The two reserved dates that older forms put here, for the property block.
  void LireDatesReservees(TNetParametresBaseDorvan& ABloc) {
    const TDateTime Premiere = fil::Lire<Double>(F);
    DonnerDatesReserveesPropriete(ABloc, Premiere, fil::Lire<Double>(F));
  }
};

}  // namespace

void TNetParametresConfiguration::Ecrire(IFormatter* AFormatter) {
  auto& C = Objet<TParametresConfiguration>();
  TGroupesConfiguration G{C, AFormatter};
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  G.EcrireDebut();
  G.EcrireVerrouillage();
  G.EcrireOptions();
  fil::Ecrire(AFormatter, C.GetTailleMaxDocJointEtablissement());
  G.EcrireSuspension();
  G.EcrireGestion();
  G.EcrireRepas();
  G.EcrireServices();
  G.EcrireDeconnexion();
  EcrireChamps(AFormatter, C, cDrapeauxFin);
}

void TNetParametresConfiguration::Lire(IFormatter* AFormatter) {
  auto& C = Objet<TParametresConfiguration>();
  TGroupesConfiguration G{C, AFormatter};
  TNetParametresBaseDorvan::Lire(AFormatter);
  if (DeProduit(PQV_KRT) && VersionAvant({20})) {
    G.LireDebut();
    // Two printing settings this block held then.
    if (auto* Impression = Autre<TParametresImpression>()) {
      Impression->SetImpressionAlarmeSurNombrePages(fil::Lire<Boolean>(AFormatter));
      Impression->SetImpressionSeuilAlarmeSurNombrePages(static_cast<Cardinal>(fil::Lire<Integer>(AFormatter)));
    }
    return;
  }
  if (DeProduit(PQV_VELTRAC) && VersionAvant({20})) {
    const bool Avant12 = VersionAvant({12});
    G.LireOptions();
    if (!Avant12) C.SetTailleMaxDocJointEtablissement(fil::Lire<Integer>(AFormatter));
    G.LireDatesReservees(*this);
    G.LireSuspension();
    G.LireGestion();
    G.LireRepas();
    G.LireServices();
    G.LireDeconnexion();
    if (!Avant12) G.LireFin(21);
    return;
  }
  G.LireDebut();
  G.LireVerrouillage();
  G.LireOptions();
  C.SetTailleMaxDocJointEtablissement(fil::Lire<Integer>(AFormatter));
  G.LireSuspension();
  G.LireGestion();
  G.LireRepas();
  G.LireServices();
  G.LireDeconnexion();
  G.LireFin(VersionAvant({21}) ? 22 : 25);
}

// ---------------------------------------------------------------------------------------------
// "MON"

namespace {

template <class TDrapeaux>
void EcrireDrapeauxMonoposte(IFormatter* F, const TDrapeaux& D, bool ADernierDeuxFois) {
  for (Boolean B : D.Drapeaux) Ecrire(F, B);
  Ecrire(F, D.PremierCardinal);
  Ecrire(F, D.SecondCardinal);
  for (Boolean B : D.DrapeauxSuite) Ecrire(F, B);
  if (ADernierDeuxFois) Ecrire(F, D.DrapeauxSuite.back());
}

template <class TDrapeaux>
TDrapeaux LireDrapeauxMonoposte(IFormatter* F, bool ADernierDeuxFois) {
  TDrapeaux D;
  for (Boolean& B : D.Drapeaux) B = fil::Lire<Boolean>(F);
  D.PremierCardinal = fil::Lire<Cardinal>(F);
  D.SecondCardinal = fil::Lire<Cardinal>(F);
  for (Boolean& B : D.DrapeauxSuite) B = fil::Lire<Boolean>(F);
  if (ADernierDeuxFois) D.DrapeauxSuite.back() = fil::Lire<Boolean>(F);
  return D;
}

// The access record of older bases, 24 bytes: nine Booleans at 0, Cardinals at 12 and 16,
// Booleans at 20 and 21.
}  // namespace

TypeAccesMonoposte AccesMonoposteDepuisOctets(const TBytes& O) {
  TypeAccesMonoposte D;
  for (size_t I = 0; I < 9; ++I) D.Drapeaux[I] = O[I] != 0;
  auto CardinalEn = [&](size_t P) {
    return Cardinal(O[P]) | Cardinal(O[P + 1]) << 8 | Cardinal(O[P + 2]) << 16 | Cardinal(O[P + 3]) << 24;
  };
  D.PremierCardinal = CardinalEn(12);
  D.SecondCardinal = CardinalEn(16);
  D.DrapeauxSuite = {O[20] != 0, O[21] != 0};
  return D;
}

namespace {

TypeMotDePasseCrypte LireMotDePasse(IFormatter* F) {
  TypeMotDePasseCrypte M;
  const TBytes O = fil::LireOctets(F, TypeMotDePasseCrypte::TailleOctets);
  std::copy(O.begin(), O.end(), M.FValeurCryptee.begin());
  return M;
}

}  // namespace

void TNetParametresMonoposte::Ecrire(IFormatter* AFormatter) {
  const auto& M = Objet<TParametresMonoposte>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, M.GetDrapeauMonoposte());
  for (Integer Mode : {1, 2})
    AFormatter->EcrireTampon(M.GetMotDePasseMode(Mode).FValeurCryptee.data(), TypeMotDePasseCrypte::TailleOctets);
  for (Integer Mode : {0, 1}) EcrireDrapeauxMonoposte(AFormatter, M.GetAccesMode(Mode), true);
  EcrireCanari(AFormatter);
  for (Integer Mode : {0, 1}) EcrireDrapeauxMonoposte(AFormatter, M.GetFonctionnalitesMode(Mode), false);
}

void TNetParametresMonoposte::Lire(IFormatter* AFormatter) {
  auto& M = Objet<TParametresMonoposte>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  M.SetDrapeauMonoposte(fil::Lire<Boolean>(AFormatter));
  if (DeProduit(PQV_VELTRAC) && VersionAvant({20})) {
    for (Integer Mode : {1, 2}) {
      M.SetMotDePasseMode(LireMotDePasse(AFormatter), Mode);
      M.SetAccesMode(Mode - 1, AccesMonoposteDepuisOctets(fil::LireOctets(AFormatter, cTailleAccesMonoposteAncien)));
    }
    return;
  }
  for (Integer Mode : {1, 2}) M.SetMotDePasseMode(LireMotDePasse(AFormatter), Mode);
  for (Integer Mode : {0, 1}) M.SetAccesMode(Mode, LireDrapeauxMonoposte<TypeAccesMonoposte>(AFormatter, true));
  VerifierCanari(AFormatter);
  for (Integer Mode : {0, 1})
    M.SetFonctionnalitesMode(Mode, LireDrapeauxMonoposte<TypeFonctionnalitesMonoposte>(AFormatter, false));
}

// ---------------------------------------------------------------------------------------------
// "IMP"

namespace {

constexpr std::tuple cOptionsImpression{QV_ACCES_PARAMETRE(TParametresImpression, ImprimerMoyenneGenerale),
                                        QV_ACCES_PARAMETRE(TParametresImpression, ImpressionAlarmeSurNombrePages),
                                        QV_ACCES_PARAMETRE(TParametresImpression, ImpressionSeuilAlarmeSurNombrePages)};

template <class TMethodes, class TParam>
void EcrireParamImpService(IFormatter* F, const TParam& P) {
  TNetParametresBase::EcrireCanari(F);
  Ecrire(F, P.ImprimerAnnotation);
  Ecrire(F, TMethodes::EnsembleEnCardinal(P.OptionsService));
  Ecrire(F, TMethodes::EnsembleEnCardinal(P.OptionsSousService));
  TNetParametresBase::EcrireCanari(F);
}

template <class TMethodes, class TParam>
TParam LireParamImpService(IFormatter* F) {
  TParam P;
  TNetParametresBase::VerifierCanari(F);
  P.ImprimerAnnotation = fil::Lire<Boolean>(F);
  P.OptionsService = TMethodes::CardinalEnEnsemble(fil::Lire<Cardinal>(F));
  P.OptionsSousService = TMethodes::CardinalEnEnsemble(fil::Lire<Cardinal>(F));
  TNetParametresBase::VerifierCanari(F);
  return P;
}

}  // namespace

void TNetParametresImpression::Ecrire(IFormatter* AFormatter) {
  const auto& I = Objet<TParametresImpression>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  EcrireChamps(AFormatter, I, cOptionsImpression);
  EcrireParamImpService<TMethodesOptionsImpressionServiceReleve>(AFormatter, I.GetParamImpServicesReleve());
  EcrireParamImpService<TMethodesOptionsImpressionServiceBulletin>(AFormatter, I.GetParamImpBulletin());
}

void TNetParametresImpression::Lire(IFormatter* AFormatter) {
  auto& I = Objet<TParametresImpression>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  LireChamps(AFormatter, I, cOptionsImpression);
  I.SetParamImpServicesReleve(
      LireParamImpService<TMethodesOptionsImpressionServiceReleve, TypeParamImpServicesReleve>(AFormatter));
  I.SetParamImpBulletin(LireParamImpService<TMethodesOptionsImpressionServiceBulletin, TypeParamImpBulletin>(AFormatter));
}

// ---------------------------------------------------------------------------------------------
// The option groups of the older layouts.

namespace {

Double DoubleA(const TBytes& O, size_t P) {
  Double V = 0;
  std::memcpy(&V, O.data() + P, sizeof(V));
  return V;
}

// Options 0 to ANombre - 1 from byte pairs (2k for the service, 2k + 1 for the sub-service)
// from byte ADebut.
template <class TOption, class TParam>
void OptionsDepuisPaires(const TBytes& O, size_t ADebut, Integer APremiere, Integer ANombre, TParam& AParam) {
  for (Integer K = 0; K < ANombre; ++K) {
    const auto Option = static_cast<TOption>(APremiere + K);
    if (O[ADebut + 2 * static_cast<size_t>(K)]) AParam.OptionsService.Inclure(Option);
    if (O[ADebut + 2 * static_cast<size_t>(K) + 1]) AParam.OptionsSousService.Inclure(Option);
  }
}

}  // namespace

void LireOptionsAnciennesConfiguration(IFormatter* AFormatter, TParametresConfiguration& AConfiguration,
                                       TParametresImpression& AImpression, bool ABrut, bool AAvecReleve) {
  TGroupesConfiguration G{AConfiguration, AFormatter};
  if (!ABrut) {
    G.LireServices();
    AImpression.SetParamImpServicesReleve(
        LireParamImpService<TMethodesOptionsImpressionServiceReleve, TypeParamImpServicesReleve>(AFormatter));
    AImpression.SetParamImpBulletin(
        LireParamImpService<TMethodesOptionsImpressionServiceBulletin, TypeParamImpBulletin>(AFormatter));
    G.LireSuspension();
    return;
  }
  const TBytes Services = fil::LireOctets(AFormatter, 11);
  TypeParametresServiceParDefaut S;
  size_t Rang = 0;
  TGroupesConfiguration::ParDrapeauService(S, [&](Boolean& D) { D = Services[Rang++] != 0; });
  AConfiguration.SetParametresServiceParDefaut(S);
  if (AAvecReleve) {
    const TBytes O = fil::LireOctets(AFormatter, 17);
    TypeParamImpServicesReleve R;
    OptionsDepuisPaires<TypeOptionImpressionServiceReleve>(O, 0, 0, 8, R);
    R.ImprimerAnnotation = O[16] != 0;
    AImpression.SetParamImpServicesReleve(R);
  }
  const TBytes O = fil::LireOctets(AFormatter, 19);
  TypeParamImpBulletin B;
  OptionsDepuisPaires<TypeOptionImpressionServiceBulletin>(O, 0, 0, 7, B);
  B.ImprimerAnnotation = O[14] != 0;
  OptionsDepuisPaires<TypeOptionImpressionServiceBulletin>(O, 15, 7, 2, B);
  AImpression.SetParamImpBulletin(B);
  const TBytes Suspension = fil::LireOctets(AFormatter, 56);
  TypeSuspensionImport Import;
  Import.DateFinSuspensionImport = DoubleA(Suspension, 0);
  size_t Debut = 8;
  for (TypeCreneauSuspensionImport& Creneau : Import.Creneaux) {
    Creneau.Active = Suspension[Debut] != 0;
    Creneau.HeureDebut = DoubleA(Suspension, Debut + 8);
    Creneau.HeureFin = DoubleA(Suspension, Debut + 16);
    Debut += 24;
  }
  AConfiguration.SetSuspensionImport(Import);
}

// ---------------------------------------------------------------------------------------------
// "RESS"

namespace {
constexpr std::tuple cPrefixesParties{&TypeNommagePartie::FPrefixerAvecClasse, &TypeNommagePartie::FPrefixerAvecMatiere,
                                      &TypeNommagePartie::FPrefixeStd};
constexpr std::tuple cPartiesDedoublement{&TypeNommagePartie::FPrefixerPartiesDblAvecClasse,
                                          &TypeNommagePartie::FSuffixePartiesDbl};
template <class TFonction>
void ParNomPartie(TypeNommagePartie& N, TFonction AFonction) {
  for (String* S : {&N.FNomPartieFille, &N.FNomPartieGarcon, &N.FNomPartie1Tiers, &N.FNomPartie2Tiers,
                    &N.FPartitionDedoublement, &N.FPartitionUnTiersDeuxTiers, &N.FPartitionGarconsFilles,
                    &N.FPartitionArbitraire})
    AFonction(*S);
}
}  // namespace

void TNetParametresRessources::Ecrire(IFormatter* AFormatter) {
  const auto& R = Objet<TParametresRessources>();
  TypeNommagePartie N = R.GetNommageParties();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  EcrireChamps(AFormatter, N, cPrefixesParties);
  fil::Ecrire(AFormatter, String());
  ParNomPartie(N, [&](String& S) { fil::Ecrire(AFormatter, S); });
  EcrireChamps(AFormatter, N, cPartiesDedoublement);
  EcrireCanari(AFormatter);
  for (TEnumOptionsNomGroupe Option : R.GetNommageGroupes().PatternNom) fil::Ecrire(AFormatter, static_cast<Byte>(Option));
  fil::Ecrire(AFormatter, R.GetNommageGroupes().SuffixeNom);
  EcrireCanari(AFormatter);
  fil::Ecrire(AFormatter, R.GetQuotiteProfesseurParDefaut().Valeur());
}

void TNetParametresRessources::Lire(IFormatter* AFormatter) {
  auto& R = Objet<TParametresRessources>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  TypeNommagePartie N;
  LireChamps(AFormatter, N, cPrefixesParties);
  fil::Lire<String>(AFormatter);
  ParNomPartie(N, [&](String& S) { S = fil::Lire<String>(AFormatter); });
  LireChamps(AFormatter, N, cPartiesDedoublement);
  VerifierCanari(AFormatter);
  R.SetNommageParties(N);
  TypeNommageGroupe G;
  G.PatternNom = TParametresRessources::CardinalEnPattern(fil::Lire<Cardinal>(AFormatter));
  G.SuffixeNom = fil::Lire<String>(AFormatter);
  VerifierCanari(AFormatter);
  R.SetNommageGroupes(G);
  R.SetQuotiteProfesseurParDefaut(fil::Lire<Double>(AFormatter));
}

// ---------------------------------------------------------------------------------------------
// "STAT"

namespace {
constexpr std::tuple cTrousAutourDemiPension{QV_ACCES_PARAMETRE(TParametresStatistiques, CompterTrousAutourDPProf),
                                             QV_ACCES_PARAMETRE(TParametresStatistiques, CompterTrousAutourDPClasse)};
}  // namespace

void TNetParametresStatistiques::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  EcrireChamps(AFormatter, Objet<TParametresStatistiques>(), cTrousAutourDemiPension);
}

void TNetParametresStatistiques::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDorvan::Lire(AFormatter);
  LireChamps(AFormatter, Objet<TParametresStatistiques>(), cTrousAutourDemiPension);
}

// ---------------------------------------------------------------------------------------------
// "PRV"

namespace {
using TPrevisionnel = TParametresPrevisionnel;
constexpr std::tuple cOptionsRepartition{QV_ACCES_PARAMETRE(TPrevisionnel, AffecterServicesSansDiscipline),
                                         QV_ACCES_PARAMETRE(TPrevisionnel, TenirCompteIndisposRepartition)};
constexpr std::tuple cEffectifsParDefaut{QV_ACCES_PARAMETRE(TPrevisionnel, NombreElevesParClasseParDefaut),
                                         QV_ACCES_PARAMETRE(TPrevisionnel, NombreElevesParGroupeParDefaut)};
}  // namespace

void TNetParametresPrevisionnel::Ecrire(IFormatter* AFormatter) {
  const auto& P = Objet<TParametresPrevisionnel>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, P.GetPreferences().CalculParClassePrev);
  fil::Ecrire(AFormatter, TMethodesOptionsColService::EnsembleEnCardinal(P.GetPreferences().ColsMasquees));
  fil::Ecrire(AFormatter, P.GetPreferences().DateRecup);
  EcrireChamps(AFormatter, P, cOptionsRepartition);
  fil::Ecrire(AFormatter, P.GetTotalDGH().Valeur());
  fil::Ecrire(AFormatter, P.GetTotalHS().Valeur());
  EcrireChamps(AFormatter, P, cEffectifsParDefaut);
}

void TNetParametresPrevisionnel::Lire(IFormatter* AFormatter) {
  auto& P = Objet<TParametresPrevisionnel>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  TypePreferencesPrevisionnel Preferences;
  Preferences.CalculParClassePrev = fil::Lire<Boolean>(AFormatter);
  Preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(fil::Lire<Cardinal>(AFormatter));
  Preferences.DateRecup = fil::Lire<Double>(AFormatter);
  P.SetPreferences(Preferences);
  LireChamps(AFormatter, P, cOptionsRepartition);
  P.SetTotalDGH(fil::Lire<Double>(AFormatter));
  P.SetTotalHS(fil::Lire<Double>(AFormatter));
  LireChamps(AFormatter, P, cEffectifsParDefaut);
}

// ---------------------------------------------------------------------------------------------
// "ABS"

namespace {
using TAbsenceEleve = TParametresAbsenceEleve;
constexpr std::tuple cDemiJourneesEtReglement{QV_ACCES_PARAMETRE(TAbsenceEleve, DemiJourneeBruteBulletin),
                                              QV_ACCES_PARAMETRE(TAbsenceEleve, ReglementAbsenceAuto)};
constexpr std::tuple cModelesDeMotifInconnu{&TypeModelesDeMotifInconnu::LettreTypeAbsence,
                                            &TypeModelesDeMotifInconnu::LettreTypeRetard,
                                            &TypeModelesDeMotifInconnu::SMSTypeAbsence, &TypeModelesDeMotifInconnu::SMSTypeRetard};
constexpr std::tuple cSaisie{QV_ACCES_PARAMETRE(TAbsenceEleve, PriseEnCompteCoursCalculDansDJ),
                             QV_ACCES_PARAMETRE(TAbsenceEleve, SaisieAbsOuverteAutorisee),
                             QV_ACCES_PARAMETRE(TAbsenceEleve, DureeRetardDefaut),
                             QV_ACCES_PARAMETRE(TAbsenceEleve, AutorisationProfASupprimerAbsenceVS)};
}  // namespace

void TNetParametresAbsenceEleve::Ecrire(IFormatter* AFormatter) {
  const auto& A = Objet<TParametresAbsenceEleve>();
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  EcrireChamps(AFormatter, A, cDemiJourneesEtReglement);
  EcrireChamps(AFormatter, A.GetModelesDeMotifInconnu(), cModelesDeMotifInconnu);
  EcrireChamps(AFormatter, A, cSaisie);
  fil::Ecrire(AFormatter, A.GetSaisieAbsDElevesEnStageAutorise());
  fil::Ecrire(AFormatter, A.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJStockee());
}

void TNetParametresAbsenceEleve::Lire(IFormatter* AFormatter) {
  auto& A = Objet<TParametresAbsenceEleve>();
  TNetParametresBaseDorvan::Lire(AFormatter);
  LireChamps(AFormatter, A, cDemiJourneesEtReglement);
  TypeModelesDeMotifInconnu M;
  LireChamps(AFormatter, M, cModelesDeMotifInconnu);
  A.SetModelesDeMotifInconnu(M);
  LireChamps(AFormatter, A, cSaisie);
  if (VersionAvant({21})) return;
  A.SetSaisieAbsDElevesEnStageAutorise(fil::Lire<Boolean>(AFormatter));
  A.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(fil::Lire<Boolean>(AFormatter));
}

}  // namespace qv
