#include "school/served/NetBaseClientServeurVLT.h"

#include <utility>

#include <array>
#include <type_traits>

#include "app/GestionnaireFichier.h"
#include "app/ServiceVerifiables.h"
#include "core/base/Format.h"
#include "core/systeme/QVPath.h"
#include "core/base/ResourceString.h"
#include "core/objets/Version.h"
#include "school/served/AidesUtilisateursEtRelations.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/stored/people/DuplicateurAuthentifiant.h"
#include "school/stored/people/NetParametresDastrel.h"
#include "school/stored/people/ServicesBaseClientServeur.h"
#include "school/stored/people/VltColon.h"
#include "school/stored/people/VltSemaineCourante.h"
#include "school/tables/parameters/I_InformationApplicationVT.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/config/OptionsLibrairies.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "users/GestionUtilisateurConnecte.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetBaseClientServeurVLT, TNetBaseVlt)
QV_DEFINIR_CLASSE(TVltImplNetBaseDastrel, TObjetInterfacable)
QV_DEFINIR_CLASSE(TVltNetBaseAuxiliaire, TNetBaseClientServeurVLT)
QV_DEFINIR_CLASSE(TVltNetBaseServeur, TNetBaseClientServeurVLT)

QV_RESOURCESTRING(SBaseIllisible, u"Base illisible")
QV_RESOURCESTRING(SBaseAvantVelTrac2008,
                  u"Les bases d'une version inférieure à VELTRAC 2008 ne sont pas lisibles par cette version.")
QV_RESOURCESTRING(SSauvegardeAvantVelTrac2008,
                  u"Les sauvegardes d'une version monoposte inférieure à VELTRAC 2008 ne sont pas lisibles par cette version.")
QV_RESOURCESTRING(SConversionParEditionEvaluation,
                  u"La version d'évaluation %s de VELTRAC peut convertir cette base.")
QV_RESOURCESTRING(SConversionDeLaBaseVlt, u"Conversion de la base de %s en %s")
QV_RESOURCESTRING(SDetail, u"Détail :")
QV_RESOURCESTRING(SErreurBaseDeDonnees, u"Erreur Base de données")
QV_RESOURCESTRING(SChargementImpossible, u"Chargement impossible !")
QV_RESOURCESTRING(SFichierDastrel, u"Le fichier %s est issu de DasTREL, veuillez utiliser DasTREL pour le lire !")

const std::array<TypeCorrespondanceMetaMatierePilier, 29> CorrespondancesMetaMatierePilier = {{
    {u"FRANCAIS", u"LANGFRANC"},
    {u"MATHEMATIQUES", u"MATH"},
    {u"LV1", u"LVE-A2"},
    {u"SVT", u"MATH"},
    {u"PHYSIQUE-CHIMIE", u"MATH"},
    {u"EPS", u"AUTOINI"},
    {u"ARTS PLASTIQUES", u"HUMAN"},
    {u"EDUCATION MUSICALE", u"HUMAN"},
    {u"TECHNOLOGIE", u"INFCOM"},
    {u"LV2", u"LVE-A2"},
    {u"LATIN", u"AUTOINI"},
    {u"GREC", u"AUTOINI"},
    {u"LANGUE REGIONALE", u"AUTOINI"},
    {u"HISTOIRE-GEOGRAPHIE", u"HUMAN"},
    {u"EDUCATION CIVIQUE", u"CIVIQ"},
    {u"SCIENCES PHYSIQUES", u"MATH"},
    {u"PREVENTION SANTE ENVIRONNEMENT", u"CIVIQ"},
    {u"EDUCATION ARTISTIQUE", u"HUMAN"},
    {u"HIST-GEO-ED.CIVIQUE", u"HUMAN"},
    {u"ECONOMIE FAMILIALE ET SOCIALE", u"CIVIQ"},
    {u"EDUCATION SOCIO-CULTURELLE", u"CIVIQ"},
    {u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"MATH"},
    {u"SECT.TECHN.AGRIC.TERT.", u"INFCOM"},
    {u"DECOUV. PROFESSION. 6H", u"AUTOINI"},
    {u"DECOUV. PROFESSION. 3H", u"AUTOINI"},
    {u"VIE SCOLAIRE", u"CIVIQ"},
    {u"B2I", u"INFCOM"},
    {u"NIVEAU A2 EN LANGUE ETRANGERE", u"LVE-A2"},
    {u"NIVEAU A2 EN LANGUE REGIONALE", u"LVE-A2"},
}};

namespace {

// The condition of a step on the version the base was read at.
struct TConditionEtape {
  enum TGenre : Byte { Toujours, Avant, AuMoins, PremierNumero };
  TGenre Genre = Toujours;
  std::vector<Byte> Numeros;
};

constexpr Integer CNombreEtapesClientServeur = EMV_EtiquetteChangementSalle + 1;

const std::array<TConditionEtape, CNombreEtapesClientServeur>& ConditionsEtapesClientServeur() {
  using C = TConditionEtape;
  static const std::array<TConditionEtape, CNombreEtapesClientServeur> L = {{
      {C::PremierNumero, {10}},  // ECS_PiliersNiveaux
      {C::Avant, {11}},          // ECS_StagesEtMetaMatieres
      {C::Avant, {12}},          // ECS_DatesFinRelations
      {C::Avant, {12}},          // ECS_EtiquettesCoursEcartees
      {C::Avant, {12}},          // ECS_CiviliteEtNiveauVides
      {},                        // ECS_EtablissementsInutilises
      {C::Avant, {12}},          // ECS_PiliersMetaMatieres
      {C::Avant, {12}},          // ECS_LettresSuivis
      {C::AuMoins, {12, 0, 0, 0}},  // ECS_SMSAutorise
      {C::AuMoins, {13, 0, 0, 0}},  // ECS_EtablissementsVides
      {},                        // ECS_RelationsElevePilier
      {C::Avant, {20}},          // ECS_ProgressionParDefaut
      {},                        // ECS_PeriodesServices
      {C::Avant, {21}},          // ECS_OrdreHierarchiqueStages
      {}, {}, {}, {},            // ECS_AuthentifiantsPartages to ECS_PunitionsSeancesMultiples
      {C::Avant, {11, 0, 0, 5}},     // EMV_Responsables
      {},                            // EMV_RelationsElevePilier
      {},                            // EMV_RelationsPublicsInternet
      {}, {},                        // EMV_Punitions, EMV_Sanctions
      {C::Avant, {12}},              // EMV_DatePublierBrevet
      {C::Avant, {12, 0, 0, 6}},     // EMV_DroitsPublipostage
      {},                            // EMV_CompetenceAutoEvaluation
      {C::Avant, {12, 0, 0, 5}},     // EMV_SMSAutorise
      {C::Avant, {12, 0, 0, 8}},     // EMV_InfosBrevet
      {C::Avant, {12, 0, 0, 11}},    // EMV_SousItems
      {C::Avant, {12, 0, 0, 12}},    // EMV_AutorisationsPersonnels
      {},                            // EMV_ExamensBrevet
      {C::Avant, {12, 0, 0, 15}},    // EMV_MasquerHistoireDesArts
      {C::Avant, {21, 0, 0, 2}},     // EMV_EmailAutoriseEleves
      {C::Avant, {21, 0, 0, 4}},     // EMV_AutorisationsProfesseursWeb
      {}, {}, {},                    // EMV_RapportAuthentifiants to EMV_MetaMatieresParDefaut
      {C::Avant, {21, 0, 0, 13}},    // EMV_IndicatifsPortables
      {C::Avant, {21, 0, 0, 13}},    // EMV_EtiquetteChangementSalle
  }};
  return L;
}

bool ConditionVraie(const TConditionEtape& C, const TypeVersion& V) {
  switch (C.Genre) {
    case TConditionEtape::Toujours: return true;
    case TConditionEtape::Avant: return VersionInferieure(V, CreerVersion(C.Numeros));
    case TConditionEtape::AuMoins: return !VersionInferieure(V, CreerVersion(C.Numeros));
    case TConditionEtape::PremierNumero: return !V.Numeros.empty() && V.Numeros[0] == C.Numeros[0];
  }
  return false;
}

TBaseXiDor* BaseDor(TNetBaseClientServeurVLT& ABase) { return ABase.GetBaseXiDor(); }

// Each login record that more than one person references gets duplicated; the number repaired.
Integer DupliquerAuthentifiantsPartages(const TypeVersion&, TNetBaseClientServeurVLT& ABase) {
  TBaseXiDor* Base = BaseDor(ABase);
  TXiAuthentifiant* Logins = Base ? Base->ChercherTable<TXiAuthentifiant>() : nullptr;
  if (!Logins) return 0;
  Integer Nombre = 0;
  TDuplicateurAuthentifiant Duplicateur;
  for (Cardinal N : Logins->ListeNumeros()) {
    if (!Logins->ArticleExiste(N) || Logins->NombreReferencements(N) < 2) continue;
    if (AppelGarde([&] { Duplicateur.DupliquerLAuthentifiant(N, Base); }, u"TDuplicateurAuthentifiant")) ++Nombre;
  }
  return Nombre;
}

// Each article of the table that AChoisir accepts is handed to AModifier, guarded; the number
// that went through.
template <class TTable, class T = typename TTable::TEnregistrement>
Integer PourChaqueArticle(TTable* ATable, const std::type_identity_t<std::function<bool(const T&)>>& AChoisir,
                          const std::type_identity_t<std::function<void(Cardinal, const T&)>>& AModifier,
                          const String& ALieu) {
  if (!ATable) return 0;
  Integer Nombre = 0;
  for (Cardinal N : ATable->ListeNumeros()) {
    T A;
    if (!ATable->LireArticle(N, A) || !AChoisir(A)) continue;
    if (AppelGarde([&] { AModifier(N, A); }, ALieu)) ++Nombre;
  }
  return Nombre;
}

// The civility without a name and the level without a label are deleted.
Integer SupprimerCiviliteEtNiveauVides(const TypeVersion&, TNetBaseClientServeurVLT& ABase) {
  TBaseXiDor* Base = BaseDor(ABase);
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  if (!Base || !Services) return 0;
  return PourChaqueArticle<TXiCivilite>(
             Base->ChercherTable<TXiCivilite>(), [](const TypeCivilite& C) { return C.Nom.empty(); },
             [&](Cardinal N, const TypeCivilite&) { Services->SupprimerCivilite(Base, N); }, u"SupprimerCivilite") +
         PourChaqueArticle<TXiNiveau>(
             Base->ChercherTable<TXiNiveau>(), [](const TypeNiveau& C) { return C.Libelle.empty(); },
             [&](Cardinal N, const TypeNiveau&) { Services->SupprimerNiveau(Base, N); }, u"SupprimerNiveau");
}

// Each meta-subject of a label of CorrespondancesMetaMatierePilier gets the pillar of that code
// (when the base has it and the meta-subject has another).
Integer AffecterPiliersMetaMatieres(const TypeVersion&, TNetBaseClientServeurVLT& ABase) {
  TBaseXiDor* Base = BaseDor(ABase);
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  TXiPilierDeCompetence* Piliers = Base ? Base->ChercherTable<TXiPilierDeCompetence>() : nullptr;
  if (!Piliers || !Services) return 0;
  const auto PilierDe = [&](const TypeMetaMatiere& M) -> Cardinal {
    for (const TypeCorrespondanceMetaMatierePilier& C : CorrespondancesMetaMatierePilier)
      if (M.Libelle == C.LibelleMetaMatiere) return Piliers->ChercherParCode(C.CodePilier, false);
    return 0;
  };
  return PourChaqueArticle<TXiMetaMatiere>(
      Base->ChercherTable<TXiMetaMatiere>(),
      [&](const TypeMetaMatiere& M) {
        const Cardinal Pilier = PilierDe(M);
        return Pilier != 0 && Pilier != M.NumeroPilierDeCompetence;
      },
      [&](Cardinal N, const TypeMetaMatiere& M) { Services->ModifierPilierDeCompetenceMetaMatiere(Base, N, PilierDe(M)); },
      u"ModifierPilierDeCompetence");
}

// Every student gets the e-mail permission.
Integer AutoriserEmailEleves(const TypeVersion&, TNetBaseClientServeurVLT& ABase) {
  TBaseXiDor* Base = BaseDor(ABase);
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  if (!Base || !Services) return 0;
  return PourChaqueArticle<TXiEleve>(
      Base->ChercherTable<TXiEleve>(), [](const TypeEleve&) { return true; },
      [&](Cardinal N, const TypeEleve&) { Services->ModifierEmailAutoriseEleve(Base, N, true); }, u"ModifierEmailAutorise");
}

// Every contact record whose mobile number calls for another country code gets it.
Integer CorrigerIndicatifsPortables(const TypeVersion&, TNetBaseClientServeurVLT& ABase) {
  TBaseXiDor* Base = BaseDor(ABase);
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  if (!Base || !Services) return 0;
  const auto Normalise = [](const TypeCoordonnees& C) {
    TypeTelephonePortable Telephone = C.TelephonePortable;
    NormaliserIndicatifPortable(Telephone);
    return Telephone;
  };
  return PourChaqueArticle<TXiCoordonnees>(
      Base->ChercherTable<TXiCoordonnees>(),
      [&](const TypeCoordonnees& C) { return Normalise(C).Indicatif != C.TelephonePortable.Indicatif; },
      [&](Cardinal N, const TypeCoordonnees& C) { Services->ModifierTelephonePortable(Base, N, Normalise(C)); },
      u"ModifierTelephonePortable");
}

std::array<TTravailEtapeClientServeur, CNombreEtapesClientServeur>& TravauxEtapesClientServeur() {
  static std::array<TTravailEtapeClientServeur, CNombreEtapesClientServeur> L = [] {
    std::array<TTravailEtapeClientServeur, CNombreEtapesClientServeur> R;
    R[ECS_DatesFinRelations] = [](const TypeVersion&, TNetBaseClientServeurVLT& B) -> Integer {
      BornerRelationsEleveAnneeScolaire(BaseDor(B));
      return 0;
    };
    R[ECS_CiviliteEtNiveauVides] = &SupprimerCiviliteEtNiveauVides;
    R[ECS_PiliersMetaMatieres] = &AffecterPiliersMetaMatieres;
    R[ECS_AuthentifiantsPartages] = &DupliquerAuthentifiantsPartages;
    R[EMV_EmailAutoriseEleves] = &AutoriserEmailEleves;
    R[EMV_RapportAuthentifiants] = [](const TypeVersion&, TNetBaseClientServeurVLT& B) {
      return CorrigerGenresAuthentifiants(BaseDor(B));
    };
    R[EMV_IndicatifsPortables] = &CorrigerIndicatifsPortables;
    // ECS_SMSAutorise and EMV_SMSAutorise have no work on this server: a stored Boolean is read as 0 or 1.
    return R;
  }();
  return L;
}

void ExecuterEtapes(const TypeVersion& AVersion, TNetBaseClientServeurVLT& ABase, bool AMiseAJour) {
  // A step that raises is left there (journalled) and the next one runs: the load goes on.
  for (TypeEtapeClientServeur E : EtapesClientServeurApplicables(AVersion, AMiseAJour))
    if (const TTravailEtapeClientServeur Travail = TravauxEtapesClientServeur()[E])
      AppelGarde([&] { Travail(AVersion, ABase); },
                 InfoTypeDe(static_cast<TypeEtapeClientServeur*>(nullptr))->FNomsValeurs->Valeurs[E]);
}

TNetBaseClientServeurVLT::TAuDechargement& AuDechargement() {
  static TNetBaseClientServeurVLT::TAuDechargement L;
  return L;
}

TNetBaseClientServeurVLT::TControleApresChargement& ControleApresChargement() {
  static TNetBaseClientServeurVLT::TControleApresChargement L;
  return L;
}

// The person kind and the table of each person table whose login records the report checks.
struct TTableRapport {
  const TClasse* Classe;
  TypeGenreConnexion GenreConnexion;
};

}  // namespace

TTravailEtapeClientServeur DefinirEtapeClientServeur(TypeEtapeClientServeur AEtape, TTravailEtapeClientServeur ATravail) {
  if (static_cast<Integer>(AEtape) >= CNombreEtapesClientServeur) return {};
  std::swap(TravauxEtapesClientServeur()[AEtape], ATravail);
  return ATravail;
}

std::vector<TypeEtapeClientServeur> EtapesClientServeurApplicables(const TypeVersion& AVersion, bool AMiseAJour) {
  std::vector<TypeEtapeClientServeur> R;
  const Integer Debut = AMiseAJour ? EMV_Responsables : 0;
  const Integer Fin = AMiseAJour ? CNombreEtapesClientServeur : EMV_Responsables;
  for (Integer E = Debut; E < Fin; ++E)
    if (ConditionVraie(ConditionsEtapesClientServeur()[E], AVersion)) R.push_back(static_cast<TypeEtapeClientServeur>(E));
  return R;
}

bool AppelGarde(const std::function<void()>& AAppel, const String& ALieu) {
  try {
    AAppel();
    return true;
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(ALieu);
    return false;
  }
}

void NormaliserIndicatifPortable(TypeTelephonePortable& ATelephone) {
  String Numero;
  for (char16_t C : ATelephone.Numero)
    if (C != u' ') Numero += C;
  if (Numero.size() < 4) return;
  static const std::array<std::pair<StringView, StringView>, 5> Prefixes = {{
      {u"0694", u"+594"}, {u"0690", u"+590"}, {u"0696", u"+596"}, {u"0692", u"+262"}, {u"0693", u"+262"}}};
  for (const auto& [Prefixe, Indicatif] : Prefixes)
    if (StringView(Numero).substr(0, 4) == Prefixe) {
      ATelephone.Indicatif = String(Indicatif);
      return;
    }
}

Integer CorrigerGenresAuthentifiants(TBaseXiDor* ABase) {
  static const std::array<TTableRapport, 6> Tables = {{
      {&TXiResponsable::Classe(), GConnex_Resp},
      {&TXiProfesseur::Classe(), GConnex_PersonnelProfs},
      {&TXiPersonnel::Classe(), GConnex_PersonnelProfs},
      {&TXiMaitreDeStage::Classe(), GConnex_MaitresStages},
      {&TXiInspecteurPedagogique::Classe(), GConnex_Academie},
      {&TXiEleve::Classe(), GConnex_Eleves},
  }};
  TXiAuthentifiant* Logins = ABase ? ABase->ChercherTable<TXiAuthentifiant>() : nullptr;
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  if (!Logins || !Services) return 0;
  Integer Nombre = 0;
  for (const TTableRapport& T : Tables) {
    TXiClientServeur_* Table = ABase->ChercherTable(*T.Classe);
    if (!Table) continue;
    for (Cardinal P : Table->ListeNumeros()) {
      std::array<Cardinal, 4> Champs{};
      if (!LireAuthentifiantsPersonne(Table, P, Champs)) continue;
      for (TypeGenreAuthentifiant G : {GAut_Dorvan, GAut_ENT, GAut_CAS, GAut_Dastrel}) {
        TypeAuthentifiant A;
        if (Champs[G] == 0 || !Logins->LireArticle(Champs[G], A)) continue;
        if (A.GenreAuthentifiant == G && A.GenreConnexion == T.GenreConnexion) continue;
        A.GenreAuthentifiant = G;
        A.GenreConnexion = T.GenreConnexion;
        Cardinal Compteur = 0;
        const Cardinal N = Champs[G];
        if (EssayerLoginAvecSuffixe(A, Compteur, [&] { Services->ModifierAuthentifiant(ABase, N, A, false); },
                                    Format(u"CorrigerGenresAuthentifiants (%s %d)", {T.Classe->NomClasse(), P})))
          ++Nombre;
      }
    }
  }
  return Nombre;
}

// ---------------------------------------------------------------------------------------------

TVltImplNetBaseDastrel::~TVltImplNetBaseDastrel() {
  FNetBase = nullptr;
  FParametresDastrel = nullptr;
}

void TVltImplNetBaseDastrel::CreerParametresDastrel() {
  FParametresDastrel = FNetBase ? FNetBase->InstancierBlocDastrel() : nullptr;
}

TNetBaseClientServeurVLT::~TNetBaseClientServeurVLT() {
  Desabonner();
  FDastrel = nullptr;
}

bool TNetBaseClientServeurVLT::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  if (AIID == INetBaseDastrel::IID) return FDastrel && FDastrel->QueryInterface(AIID, AObjet) == S_OK;
  return TNetBaseVlt::ObtenirInterface(AIID, AObjet);
}

void TNetBaseClientServeurVLT::CopierOrigine(TNetBase* ABase) {
  TNetBaseVlt::CopierOrigine(ABase);
  const bool Dastrel = ABase && Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(ABase));
  FDastrel = Dastrel ? TRef<INetBaseDastrel>(Construire<TVltImplNetBaseDastrel>(this)) : nullptr;
}

void TNetBaseClientServeurVLT::DechargerDonnees() {
  if (AuDechargement()) AppelGarde([&] { AuDechargement()(static_cast<Cardinal>(GetNumeroBase())); }, u"DechargerDonnees");
  TNetBaseVlt::DechargerDonnees();
  FDastrel = nullptr;
}

void TNetBaseClientServeurVLT::DefinirAuDechargement(TAuDechargement AHook) { AuDechargement() = std::move(AHook); }

void TNetBaseClientServeurVLT::DefinirControleApresChargement(TControleApresChargement AControle) {
  ControleApresChargement() = std::move(AControle);
}

void TNetBaseClientServeurVLT::Desabonner() {
  if (!FAbonne || !GetBaseXi()) return;
  const TStringDynArray Chemin{u"PARAMBASE", u"TParametresPropriete"};
  static_cast<TPublisherParametresBase&>(GetBaseXi()->Publisher())
      .Desabonner(Chemin, TypeCallbackNotification(this, &TNetBaseClientServeurVLT::SurChangementIdentifiant));
  FAbonne = false;
}

void TNetBaseClientServeurVLT::AvantLectureFichiers(TRef<IErreur>& AErreur) {
  TNetBaseVlt::AvantLectureFichiers(AErreur);
  if (!GetBaseXi() || FAbonne) return;
  const TStringDynArray Chemin{u"PARAMBASE", u"TParametresPropriete"};
  FAbonne = static_cast<TPublisherParametresBase&>(GetBaseXi()->Publisher())
                .Abonner(Chemin, TypeCallbackNotification(this, &TNetBaseClientServeurVLT::SurChangementIdentifiant));
}

void TNetBaseClientServeurVLT::SurChangementIdentifiant(TPublisher*, const TStringDynArray& AEvenement, void*) {
  if (AEvenement.empty() || AEvenement.back() != u"PARIDENTIFICATEUR" || AEtat(EB_SansServices)) return;
  SurEvenementNetBase(this, evt_NomBaseChange);
}

void TNetBaseClientServeurVLT::ApresLectureFichiers(IProgression* AProgression, TRef<IErreur>& AErreur) {
  TNetBaseVlt::ApresLectureFichiers(AProgression, AErreur);
  CorrectionsApresLecture(GetVersion());
  if (VersionsEgales(TronquerVersion(GetVersionOrigine(), 3), TronquerVersion(GetVersionProgramme(), 3))) {
    const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
    if (Services && Services->OffreServiceFichierExterne(GetBaseXi()))
      AppelGarde([&] { Services->SupprimerFichiersObsoletes(GetBaseXi()); }, u"SupprimerFichiersObsoletes");
  }
  Desabonner();
  if (auto* Bloc = FDastrel ? dynamic_cast<TNetParametresDastrel*>(FDastrel->GetParametresDastrel()) : nullptr)
    Bloc->TransfererArticlesSupprimes(AErreur);
}

void TNetBaseClientServeurVLT::CorrectionsApresLecture(const TypeVersion& AVersion) {
  FConversionALaLecture = AEtat(EB_Conversion);
  if (!FConversionALaLecture) return;
  ExecuterEtapes(AVersion, *this, false);
}

void TNetBaseClientServeurVLT::MiseAJourVersion(const TypeVersion& AVersion) { ExecuterEtapes(AVersion, *this, true); }

bool TNetBaseClientServeurVLT::TraiterApresChargement(const TypeVersion& AVersionOrigine, bool ADrapeau,
                                                      IProgression* AProgression) {
  TNetBaseVlt::TraiterApresChargement(AVersionOrigine, ADrapeau, AProgression);
  if (std::exchange(FConversionALaLecture, false)) ForcerCorrectionsAuProchainChargement();
  if (ControleApresChargement())
    ControleApresChargement()(AVersionOrigine, *this, AProgression);
  else
    CorrigerApresChargement(AVersionOrigine, *this);
  MiseAJourVersion(AVersionOrigine);
  RetirerEtat(EB_Conversion);
  // Today's week of the loaded year; the served base's load also resets the lists' display
  // state, which refreshes the clients' list columns.
  PreparerSemaineCourante(GetBaseXiDor());
  if (GetNumeroBase() == 0 && GetBaseXiDor()) ReinitialiserEtatAffichage(ConditionsDroitsColonnesServeur(*GetBaseXiDor()));
  return true;
}

Integer TNetBaseClientServeurVLT::VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                                                  const TypeVersion& AVersion) {
  const Integer Herite = TNetBaseVlt::VerifierLisible(ACode, AClasse, AErreur, AVersion);
  if (Herite != 0 || !AClasse) return Herite;
  const String NomFichier = NombreFichiers() > 0 && GetFichier(0) ? ExtractFileName(GetFichier(0)->GetNomComplet())
                                                                  : ExtractFileName(GetNomFichier());
  const String Classe = AClasse->NomClasse();
  const auto Refuser = [&](const String& AMessage) {
    AErreur = NouvelleErreur(AMessage);
    return -1;
  };
  if (Classe == u"TVltFormatterFichierVlt" || Classe == u"TVltFormatterFichierVltAncien" ||
      Classe == u"TVltFormatterDastrelAncien") {
    if (!VersionInferieure(AVersion, CreerVersion({10}))) return 1;
    return Refuser(Texte(SBaseIllisible) + u"\n" + Texte(SBaseAvantVelTrac2008) + u"\n" +
                   Texte(SConversionParEditionEvaluation, {String(u"2008")}));
  }
  if (Classe == u"TVltFormatterDastrelMonoFichier")
    return Refuser(Texte(SChargementImpossible) + u"\n" + Texte(SFichierDastrel, {NomFichier}));
  if (Classe == u"TVltFormatterVLTMonoFichier") return 1;
  if (Classe == u"TVltFormatterVelTracAncienMonoFichier" || Classe == u"TVltFormatterFichierVltAgrege")
    return Refuser(Texte(SBaseIllisible) + u"\n" + Texte(SSauvegardeAvantVelTrac2008) + u"\n" +
                   Texte(SConversionParEditionEvaluation,
                         {String(Classe == u"TVltFormatterFichierVltAgrege" ? u"2008" : u"2007")}));
  return 0;
}

void TNetBaseClientServeurVLT::LibelleConversion(const TypeVersion& AVersion, String& ATexte) {
  const TRef<IInformationApplicationVT> Information = GetInformationApplicationVT();
  if (!Information) return TNetBaseVlt::LibelleConversion(AVersion, ATexte);
  String Origine, Cible;
  Information->TexteVersion(GetVersionOrigine(), false, Origine, false, 4);
  Information->TexteVersion(AVersion, false, Cible, false, 4);
  ATexte = Texte(SConversionDeLaBaseVlt, {Origine, Cible});
}

void TNetBaseClientServeurVLT::InitialiserNouvelleBase(const TCreationNetBase& ACreation, bool AMarquerChargee,
                                                       TRef<IErreur>& AErreur) {
  TNetBaseVlt::InitialiserNouvelleBase(ACreation, AMarquerChargee, AErreur);
  if (TBaseXiVlt* Base = GetBaseXiVlt())
    if (TParametresPropriete* Propriete = Base->Parametres<TParametresPropriete>()) Propriete->SetIdentProprietaire(0);
  if (GetNumeroBase() == 0)
    if (const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte()) Connecte->Reinitialiser();
}

void TNetBaseClientServeurVLT::AjouterAuxBasesRecentes() {
  if (GetNumeroBase() == 0) TNetBaseVlt::AjouterAuxBasesRecentes();
}

void TNetBaseClientServeurVLT::PreparerSuppressionAnciensFichiers(std::vector<String>& ANoms) {
  TNetBaseVlt::PreparerSuppressionAnciensFichiers(ANoms);
  for (const char16_t* Extension : {u".EVE", u".CGS", u".EXC"}) ANoms.push_back(ChangeFileExt(GetNomFichier(), Extension));
}

void TNetBaseClientServeurVLT::SignalerErreurBase(IErreur* AErreur) {
  const Integer Courante = GetNumeroBaseCourante();
  SetNumeroBaseCourante(0);
  try {
    if (OptionsLibrairiesCourantes.netbase.affichageTrace && AErreur && AErreur->EstErreur()) {
      String Message = AErreur->GetMessage() + u"\n\n" + Texte(SDetail) + u"\n";
      for (const TRef<IResultat>& R : AErreur->GetResultats())
        if (R) Message += R->GetMessage() + u"\n";
      AfficherMessageTexte(Texte(SErreurBaseDeDonnees), Message, TypeGenreMessage::CompteRendu);
    }
  } catch (...) {
    SetNumeroBaseCourante(Courante);
    throw;
  }
  SetNumeroBaseCourante(Courante);
}

void TNetBaseClientServeurVLT::LireFichiers(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                                            TRef<IErreur>& AErreur) {
  try {
    TNetBaseVlt::LireFichiers(AFournisseur, AProgression, AErreur);
  } catch (const EExceptionAbandonLecture&) {
    SignalerErreurBase(AErreur.get());
    throw;
  }
  SignalerErreurBase(AErreur.get());
}

void TNetBaseClientServeurVLT::Ecrire(IBinaryFormatter* ACible, IProgression* AProgression, TRef<IErreur>& AErreur,
                                      IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage) {
  try {
    TNetBaseVlt::Ecrire(ACible, AProgression, AErreur, AGestionnaireVerrouillage);
  } catch (const EExceptionNet&) {
    SignalerErreurBase(AErreur.get());
    throw;
  }
  SignalerErreurBase(AErreur.get());
}

bool TNetBaseClientServeurVLT::GetMessageAbandonLecture(TypeCauseAbandonLecture ACause, String& ATitre,
                                                        String& AMessage) {
  ATitre.clear();
  AMessage.clear();
  if (ACause == ResterSilencieux) return false;
  AMessage = TexteCauseAbandon(ACause);
  return true;
}

void TVltNetBaseAuxiliaire::ModesOuverture(TModeOuvertureFichierDynArray& AModes) {
  AModes = {AEtat(EB_Creation) || AEtat(EB_CibleEnregistrerSous) ? GOF_LectureEcritureExclusive : GOF_LectureSeule};
}

QV_DEFINIR_CLASSE(TControleEmplacementBase, TObjetInterfacable)

namespace {
TControleEmplacementBase::TGenreLecteur& GenreLecteurDefini() {
  static TControleEmplacementBase::TGenreLecteur GGenre;
  return GGenre;
}
}  // namespace

TControleEmplacementBase::TControleEmplacementBase(String ANomFichier, TGenreLecteur AGenreLecteur)
    : TObjetInterfacable(true), FNomFichier(std::move(ANomFichier)), FGenreLecteur(std::move(AGenreLecteur)) {}

void TControleEmplacementBase::DefinirGenreLecteur(TGenreLecteur AGenreLecteur) {
  GenreLecteurDefini() = std::move(AGenreLecteur);
}

void TControleEmplacementBase::ControlerEtat(TRef<IResultat>& AResultat) {
  const TGenreLecteur& Genre = FGenreLecteur ? FGenreLecteur : GenreLecteurDefini();
  AResultat = TResultatBaseSurLecteurReseau::PourGenreLecteur(FNomFichier, Genre ? Genre(FNomFichier)
                                                                                 : GenreLecteurDuFichier(FNomFichier));
}

TVltNetBaseServeur::TVltNetBaseServeur(TClasseFichierParametres AClasseFichierParametres,
                                       TMulticastEventsManager* AGestionnaireEvenements,
                                       IPersonnalisationNetBase* AInstanciateur, Cardinal AEtats, TBaseXi* ABaseXi,
                                       Integer ASeuil, Integer ANbNotifications)
    : TNetBaseClientServeurVLT(0, AClasseFichierParametres, AGestionnaireEvenements, AInstanciateur, AEtats, ABaseXi) {
  SetGenerationCommandes(true);
  CreerNotifiant(ASeuil, ANbNotifications, CAutorisationsSpecialesServeur);
  GetGestionnaireEvenements().Event<TEvenementNetBase>().Add(
      TEvenementNetBase(CleIdentite, this, [this](TNetBase*, TypeEvenementNetBase AEvenement) {
        if (AEvenement != evt_FinLectureDonnees || !FFabriqueVerificateur) return;
        AppelGarde([&] { SetVerificateur(FFabriqueVerificateur(GetBaseXi())); }, u"TVltNetBaseServeur.SetVerificateur");
        TSingletonVerifiables::SetServiceActif(false);
      }));
}

TVltNetBaseServeur::~TVltNetBaseServeur() {
  SetVerificateur(nullptr);
  DesactiverTaches();
  FTaches.clear();
  FFournisseur = nullptr;
}

void TVltNetBaseServeur::AjouterTache(TRef<ITacheNetBaseServeur> ATache) {
  if (ATache) FTaches.push_back(std::move(ATache));
}

bool TVltNetBaseServeur::TraiterApresChargement(const TypeVersion& AVersionOrigine, bool ADrapeau,
                                                IProgression* AProgression) {
  const bool R = TNetBaseClientServeurVLT::TraiterApresChargement(AVersionOrigine, ADrapeau, AProgression);
  ActiverTaches();
  return R;
}

void TVltNetBaseServeur::InitialiserNouvelleBase(const TCreationNetBase& ACreation, bool AMarquerChargee,
                                                 TRef<IErreur>& AErreur) {
  TNetBaseClientServeurVLT::InitialiserNouvelleBase(ACreation, AMarquerChargee, AErreur);
  ActiverTaches();
}

void TVltNetBaseServeur::SetVerificateur(TRef<IVerifiable> AVerificateur) {
  if (const TRef<IVerifiable> Ancien = std::exchange(FVerificateur, nullptr)) {
    Ancien->SetVerificationActive(false);
    TSingletonVerifiables::Enlever(TRef<IInterface>(Ancien.get()));
  }
  FVerificateur = std::move(AVerificateur);
  if (FVerificateur) TSingletonVerifiables::Ajouter(TRef<IInterface>(FVerificateur.get()));
}

void TVltNetBaseServeur::DechargerDonnees() {
  // Nothing verifies a base being closed.
  if (!AEtat(EB_ChangementFichiers)) SetVerificateur(nullptr);
  if (!AEtat(EB_ChangementFichiers)) DesactiverTaches();
  TNetBaseClientServeurVLT::DechargerDonnees();
}

void TVltNetBaseServeur::ActiverTaches() {
  // A creation reaches both the new base's step and the after-load step: tied once.
  if (FTachesActives && FControleEmplacement && FControleEmplacement->GetNomFichier() == GetNomFichier()) return;
  DesactiverTaches();
  const TRef<IControleurEtatApplication> Controleur = GetControleurEtatApplication();
  for (const TRef<ITacheNetBaseServeur>& Tache : FTaches) {
    AppelGarde([&] { Tache->Abonner(*this); }, u"TVltNetBaseServeur.Abonner");
    AppelGarde([&] { Tache->Relancer(); }, u"TVltNetBaseServeur.Relancer");
    if (Controleur)
      if (const TRef<IControleEtatApplication> Controle = Supports<IControleEtatApplication>(Tache.get()))
        AppelGarde([&] { Controleur->AjouterControle(Controle); }, u"TVltNetBaseServeur.AjouterControle");
  }
  FControleEmplacement = qv::Creer<TControleEmplacementBase>(GetNomFichier());
  if (Controleur)
    AppelGarde([&] { Controleur->AjouterControle(TRef<IControleEtatApplication>(FControleEmplacement.get())); },
               u"TVltNetBaseServeur.AjouterControle");
  FTachesActives = true;
}

void TVltNetBaseServeur::DesactiverTaches() {
  if (!FTachesActives) return;
  FTachesActives = false;
  const TRef<IControleurEtatApplication> Controleur = GetControleurEtatApplication();
  for (const TRef<ITacheNetBaseServeur>& Tache : FTaches) {
    AppelGarde([&] { Tache->Desabonner(); }, u"TVltNetBaseServeur.Desabonner");
    if (Controleur)
      if (const TRef<IControleEtatApplication> Controle = Supports<IControleEtatApplication>(Tache.get()))
        AppelGarde([&] { Controleur->EnleverControle(Controle.get()); }, u"TVltNetBaseServeur.EnleverControle");
  }
  if (Controleur && FControleEmplacement)
    AppelGarde([&] { Controleur->EnleverControle(FControleEmplacement.get()); }, u"TVltNetBaseServeur.EnleverControle");
  FControleEmplacement = nullptr;
}

}  // namespace qv
