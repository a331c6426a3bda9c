#include "school/tables/parameters/ParametresDor_TachesAuto.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/config/Registre.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/ObjRegistre.h"
#include "core/systeme/QVPath.h"
#include "tables/ParametresBase.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresTachesAuto, TParametresBase)

namespace {

TParametresTachesAuto::TChangementSauvegardeInterdit GChangementSauvegardeInterdit;

String DossierKRTInstalle(const TypeVersion& AVersion, Boolean AServeur, TRegistre* ARegistre, const TResourceString& ASousDossier) {
  if (!ARegistre || AVersion.Numeros.empty()) return {};
  const String Cle = String(u"Software\\Quorvale\\") + (AServeur ? u"KRT Serveur\\" : u"KRT\\") +
                     IntToStr(AVersion.Numeros[0]) + u".0\\Session";
  const String Chemin = ARegistre->LireUserClef(Cle, u"Chemin executable");
  if (ARegistre->WasError() || Chemin.empty()) return {};
  return Chemin + Texte(ASousDossier);
}

}  // namespace

bool TParametresTachesAuto::ChangementSauvegardeInterdit() { return GChangementSauvegardeInterdit && GChangementSauvegardeInterdit(); }

void TParametresTachesAuto::DefinirChangementSauvegardeInterdit(TChangementSauvegardeInterdit ALecture) {
  GChangementSauvegardeInterdit = std::move(ALecture);
}

void TParametresTachesAuto::InitialiserValeursPropres() {
  for (TypeParametresSauvegarde& S : FSauvegardeKRT) S = {false, 24, {}, 0, 0};
  for (TypeArchivageAutomatiqueKRT& A : FArchivageKRT) A = {false, {oaQuotidien}, 780, {}, 15};
  for (Integer I = 0; I < 2; ++I) {
    TypeParametresExportAutoVT& E = FExportVT[I];
    E = {false, {MEAVT_KRT, MEAVT_ABS, MEAVT_GAEV}, false, false, 480, true, TypeDuree::Creer(1)};
    FExportSocleEnt[I] = {E, TSEP_Aucun};
  }
  InitialiserArchivageParDefaut(false);
  InitialiserSauvegardeParDefaut();
  InitialiserLectureAutoKrT(FLectureAutoKrT);
  FInfoExportCasIdProduit = {};
  // The settings "at loading" follow the defaults even where these equal the current settings.
  if (!BaseChargee()) {
    FArchivageVeltracAuChargement = FArchivageVeltrac;
    FSauvegardeVeltracAuChargement = FSauvegardeVeltrac;
  }
}

// --- The backups' counter of the timetabling product

void TParametresTachesAuto::SetCompteurSauvegardeKRT(Boolean ACS, Integer ACompteur) {
  TParametresModification L;
  Integer N = 0;
  AjouterParametre(L, CreerParametreBooleen(ACS, u"CS"), N);
  if (FSauvegardeKRT[ACS].CompteurDerniereSauvegarde != ACompteur) AjouterParametre(L, CreerParametreInteger(ACompteur, u"CD"), N);
  ModifierGroupe(cOperationCompteurSauvegardeKRT, L, N, 2, [&] { FSauvegardeKRT[ACS].CompteurDerniereSauvegarde = ACompteur; },
                 u"PCPTRSAUVEGARDEKRT", &ACS);
}

void TParametresTachesAuto::RejouerCompteurSauvegardeKRT(TParametresBase& O, const TDictionnaireParametres& P) {
  const Integer Compteur = P.GetInteger(u"CD");
  static_cast<TParametresTachesAuto&>(O).SetCompteurSauvegardeKRT(P.GetBoolean(u"CS"), Compteur);
}

// --- This base's archives and backups

bool TParametresTachesAuto::BaseChargee() { return GetPersistance() && GetPersistance()->EstChargee(); }

bool TParametresTachesAuto::ModifierForce(Integer AOperation, const TParametresModification& AParametres,
                                          Integer ANombre, const std::function<void()>& AStocker,
                                          const char16_t* ANotification, void* AArg) {
  if (ANombre < 1) return false;
  if (GChangementSauvegardeInterdit && GChangementSauvegardeInterdit() && BaseChargee()) return false;
  AvantModification();
  AStocker();
  EnregistrerModification(AOperation, AParametres, ANombre - 1, true);
  if (GetPublisher()) GetPublisher()->NotifierParametreBase(ClasseObjet(), cNotifApresModification, ANotification, AArg);
  return true;
}

void TParametresTachesAuto::SetParametresArchivage(const TypeParametresArchivageVeltrac& AValeur) {
  TParametresModification L;
  Integer N = 0;
  DifferencesParametresArchivage(FArchivageVeltrac, AValeur, L, N);
  if (ModifierForce(cOperationArchivage, L, N, [&] { FArchivageVeltrac = AValeur; }, u"PARCHIVAGEVT",
                    &FArchivageVeltrac) &&
      !BaseChargee())
    FArchivageVeltracAuChargement = FArchivageVeltrac;
}

void TParametresTachesAuto::SetParametresSauvegarde(const TypeParametresSauvegarde& AValeur) {
  TParametresModification L;
  Integer N = 0;
  DifferencesParametresSauvegarde(FSauvegardeVeltrac, AValeur, L, N);
  if (ModifierForce(cOperationSauvegarde, L, N, [&] { FSauvegardeVeltrac = AValeur; }, u"PSAUVEGARDEVT",
                    &FSauvegardeVeltrac) &&
      !BaseChargee())
    FSauvegardeVeltracAuChargement = FSauvegardeVeltrac;
}

// --- Defaults and folders

void TParametresTachesAuto::InitialiserArchivageParDefaut(Boolean AJourSuivantSiPasse) {
  const TDateTime Huit = EncodeTime(8, 0, 0, 0);
  TypeParametresArchivageVeltrac A;
  A.ArchivageActif = true;
  A.HeureArchivage = Huit;
  A.NombreArchives = 15;
  A.RepertoireArchivage = DossierArchivesParDefaut(DossierDeCategorie(u"CATARCHIVAGE"));
  const TDateTime Maintenant = Now();
  A.DateProchainArchivage = static_cast<TDateTime>(static_cast<Integer>(Maintenant)) + Huit;
  if (AJourSuivantSiPasse && A.DateProchainArchivage < Maintenant) A.DateProchainArchivage += 1;
  SetParametresArchivage(A);
}

void TParametresTachesAuto::InitialiserSauvegardeParDefaut() {
  SetParametresSauvegarde({true, 24, DossierSauvegardesParDefaut(DossierDeCategorie(u"CATSAUVEGARDE")), 0, 0});
}

void TParametresTachesAuto::InitialiserLectureAutoKrT(TypeParametresLectureAutoKrT& ALecture) const {
  ALecture = {};
  ALecture.FrequenceDActivation = FA_Aucune;
  ALecture.IntervalleDImport = 2;
  ALecture.RepertoireDeLecture = ExtractFilePath(NomBase());
  ALecture.ImportAutomatiqueDe = TI_KRT;
}

String TParametresTachesAuto::NomBase() const { return GetPersistance() ? GetPersistance()->GetNomBase() : String(); }

String TParametresTachesAuto::DossierDeCategorie(const String& ACategorie) const {
  const String Dossier = RepertoireDeCategorie(GetGestionnaireRepertoire().get(), ACategorie);
  return Dossier.empty() ? ExtractFilePath(NomBase()) : Dossier;
}

String TParametresTachesAuto::DossierSauvegardesParDefaut(const String& ADossier) const {
  return TPath::Make(ADossier, u"Sauvegardes_" + ChangeFileExt(ExtractFileName(NomBase()), u""));
}
String TParametresTachesAuto::DossierArchivesParDefaut(const String& ADossier) const {
  return TPath::Make(ADossier, u"Archives_" + ChangeFileExt(ExtractFileName(NomBase()), u""));
}

String TParametresTachesAuto::DossierSauvegardesKRTParDefaut() { return RepertoireApplication() + Texte(SDossierSauvegardesKRT); }
String TParametresTachesAuto::DossierArchivesKRTParDefaut() { return RepertoireApplication() + Texte(SDossierArchivesKRT); }

String TParametresTachesAuto::DossierSauvegardesKRTInstalle(const TypeVersion& AVersion, Boolean AServeur,
                                                           TRegistre* ARegistre) {
  return DossierKRTInstalle(AVersion, AServeur, ARegistre, SDossierSauvegardesKRT);
}
String TParametresTachesAuto::DossierArchivesKRTInstalle(const TypeVersion& AVersion, Boolean AServeur,
                                                        TRegistre* ARegistre) {
  return DossierKRTInstalle(AVersion, AServeur, ARegistre, SDossierArchivesKRT);
}

TRef<IGestionnaireRepertoire> TParametresTachesAuto::GetGestionnaireRepertoire() {
  return Supports<IGestionnaireRepertoire>(TSingletonDictionnaireExtensions::GetExtension(IGestionnaireRepertoire::IID));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresTachesAuto)

}  // namespace qv
