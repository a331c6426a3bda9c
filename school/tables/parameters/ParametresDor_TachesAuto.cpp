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

// The members of each record with their keys, in the order of the commands' parameters:
// AVisiteur(key, member of A, member of B) for each. The same lists build the parameters of the
// members that differ (TParametresDifferents) and read a replayed command over a record
// (TLectureCommande); the two records are of the same type.
struct TParcoursExportVT {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    AVisiteur(u"AC", A.Activer, B.Activer);
    AVisiteur(u"MO", A.TypeModif, B.TypeModif);
    AVisiteur(u"ON", A.ExportOnSave, B.ExportOnSave);
    AVisiteur(u"TE", A.ExportPourTousEtabs, B.ExportPourTousEtabs);
    AVisiteur(u"HE", A.HeureExport, B.HeureExport);
    AVisiteur(u"HF", A.HeureFixe, B.HeureFixe);
    AVisiteur(u"PE", A.PeriodeExport, B.PeriodeExport);
  }
};
struct TParcoursExportSocleEnt {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    TParcoursExportVT{}(A, B, AVisiteur);
    AVisiteur(u"PN", A.SocleEntPartenaire, B.SocleEntPartenaire);
  }
};
struct TParcoursSauvegardeKRT {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    AVisiteur(u"AC", A.SauvegardeActive, B.SauvegardeActive);
    AVisiteur(u"FR", A.FrequenceSauvegarde, B.FrequenceSauvegarde);
    AVisiteur(u"RE", A.RepertoireSauvegarde, B.RepertoireSauvegarde);
    AVisiteur(u"CD", A.CompteurDerniereSauvegarde, B.CompteurDerniereSauvegarde);
    AVisiteur(u"DD", A.DateDerniereSauvegarde, B.DateDerniereSauvegarde);
  }
};
struct TParcoursArchivageKRT {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    AVisiteur(u"AC", A.Activation, B.Activation);
    AVisiteur(u"OA", A.OptionsArchivage, B.OptionsArchivage);
    AVisiteur(u"HA", A.HeureArchivage, B.HeureArchivage);
    AVisiteur(u"RE", A.Repertoire, B.Repertoire);
    AVisiteur(u"MX", A.NombreMax, B.NombreMax);
  }
};
struct TParcoursArchivage {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    AVisiteur(u"AAC", A.ArchivageActif, B.ArchivageActif);
    AVisiteur(u"AH", A.HeureArchivage, B.HeureArchivage);
    AVisiteur(u"AN", A.NombreArchives, B.NombreArchives);
    AVisiteur(u"AR", A.RepertoireArchivage, B.RepertoireArchivage);
    AVisiteur(u"ADP", A.DateProchainArchivage, B.DateProchainArchivage);
    AVisiteur(u"AP", A.AvecPhoto, B.AvecPhoto);
    AVisiteur(u"ALT", A.AvecLettreType, B.AvecLettreType);
    AVisiteur(u"ADJ", A.AvecDocJoint, B.AvecDocJoint);
  }
};
struct TParcoursSauvegarde {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    AVisiteur(u"SAC", A.SauvegardeActive, B.SauvegardeActive);
    AVisiteur(u"SF", A.FrequenceSauvegarde, B.FrequenceSauvegarde);
    AVisiteur(u"SR", A.RepertoireSauvegarde, B.RepertoireSauvegarde);
    AVisiteur(u"SDC", A.CompteurDerniereSauvegarde, B.CompteurDerniereSauvegarde);
    AVisiteur(u"SDDS", A.DateDerniereSauvegarde, B.DateDerniereSauvegarde);
  }
};
struct TParcoursLectureAutoKrT {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    AVisiteur(u"FQA", A.FrequenceDActivation, B.FrequenceDActivation);
    AVisiteur(u"HIM", A.HeureImport, B.HeureImport);
    AVisiteur(u"INT", A.IntervalleDImport, B.IntervalleDImport);
    AVisiteur(u"REP", A.RepertoireDeLecture, B.RepertoireDeLecture);
    for (Integer I = 0; I < TypeParametresLectureAutoKrT::NombreDatesGeneration; ++I)
      AVisiteur(String(u"DAT") + IntToStr(I), A.DateGenerationKrT[I], B.DateGenerationKrT[I]);
    AVisiteur(u"ALT", A.MessagesDAlerte, B.MessagesDAlerte);
    AVisiteur(u"DPI", A.DateTimeProchainImportAutoKrT, B.DateTimeProchainImportAutoKrT);
    AVisiteur(u"IMP", A.ImportAutomatiqueDe, B.ImportAutomatiqueDe);
    AVisiteur(u"GAEV", A.IgnorerGAEV, B.IgnorerGAEV);
  }
};
struct TParcoursInfoExportCasIdProduit {
  template <class RA, class RB, class F>
  void operator()(RA& A, RB& B, F&& AVisiteur) const {
    AVisiteur(u"IDPR", A.RechercheParIdProduit, B.RechercheParIdProduit);
    AVisiteur(u"IDPD", A.Destinataire, B.Destinataire);
    AVisiteur(u"IDPCR", A.CodeRapprochement, B.CodeRapprochement);
    AVisiteur(u"IDPURL", A.UrlExport, B.UrlExport);
    AVisiteur(u"IDPAUT", A.ExportAutoActif, B.ExportAutoActif);
  }
};

// The typed parameter of a member: enumerations and sets as Cardinals, durations as reals in
// days, TDateTime values as dates.
TRef<ICustomParametre> Parametre(const String& ACle, Boolean A) { return TParametresBase::CreerParametreBooleen(A, ACle); }
TRef<ICustomParametre> Parametre(const String& ACle, Integer A) { return TParametresBase::CreerParametreInteger(A, ACle); }
TRef<ICustomParametre> Parametre(const String& ACle, Cardinal A) { return TParametresBase::CreerParametreCardinal(A, ACle); }
TRef<ICustomParametre> Parametre(const String& ACle, const String& A) { return TParametresBase::CreerParametreString(A, ACle); }
TRef<ICustomParametre> Parametre(const String& ACle, TDateTime A) { return TParametresBase::CreerParametreDateTime(A, ACle); }
TRef<ICustomParametre> Parametre(const String& ACle, const TypeDuree& A) {
  return TParametresBase::CreerParametreReal(A.Valeur(), ACle);
}
// A value beyond the enumeration raises ERangeError before anything is stored.
template <EnumerationDeclaree E>
TRef<ICustomParametre> Parametre(const String& ACle, E A) {
  return TParametresBase::CreerParametreCardinal(EnumerationVerifiee<E>(A), ACle);
}
template <EnumerationDeclaree E>
TRef<ICustomParametre> Parametre(const String& ACle, const TEnsemble<E>& A) {
  return TParametresBase::CreerParametreCardinal(TMethodesEnsemble<E>::EnsembleEnCardinal(A), ACle);
}

// Collects one parameter per member whose new value (B) differs from the current one (A),
// after the selector when there is one.
struct TParametresDifferents {
  TParametresModification Liste;
  Integer Nombre = 0;
  TParametresDifferents() = default;
  explicit TParametresDifferents(Boolean ACS) { Ajouter(TParametresBase::CreerParametreBooleen(ACS, u"CS")); }
  void Ajouter(const TRef<ICustomParametre>& AParametre) { TParametresBase::AjouterParametre(Liste, AParametre, Nombre); }
  template <class T>
  void operator()(const String& ACle, const T& AActuel, const T& ANouveau) {
    if (!(AActuel == ANouveau)) Ajouter(Parametre(ACle, ANouveau));
  }
};

// Reads the keys that a replayed command holds over a record; an enumeration out of range
// raises ERangeError (the record is a copy: nothing is stored); a set keeps every bit.
struct TLectureCommande {
  const TDictionnaireParametres& Parametres;
  void operator()(const String& ACle, Boolean&, Boolean& A) const { Parametres.TryGetBoolean(ACle, A); }
  void operator()(const String& ACle, Integer&, Integer& A) const { Parametres.TryGetInteger(ACle, A); }
  void operator()(const String& ACle, Cardinal&, Cardinal& A) const { Parametres.TryGetCardinal(ACle, A); }
  void operator()(const String& ACle, String&, String& A) const { Parametres.TryGetChaine(ACle, A); }
  void operator()(const String& ACle, TDateTime&, TDateTime& A) const { Parametres.TryGetDateTime(ACle, A); }
  void operator()(const String& ACle, TypeDuree&, TypeDuree& A) const {
    Double V;
    if (Parametres.TryGetReal(ACle, V)) A = TypeDuree::Creer(V);
  }
  template <EnumerationDeclaree E>
  void operator()(const String& ACle, E&, E& A) const {
    Cardinal V;
    if (Parametres.TryGetCardinal(ACle, V)) A = EnumerationVerifiee<E>(V);
  }
  template <EnumerationDeclaree E>
  void operator()(const String& ACle, TEnsemble<E>&, TEnsemble<E>& A) const {
    Cardinal V;
    if (Parametres.TryGetCardinal(ACle, V)) A = TMethodesEnsemble<E>::CardinalEnEnsemble(V);
  }
};

TParametresTachesAuto& Taches(TParametresBase& O) { return static_cast<TParametresTachesAuto&>(O); }

// The replay of a record setter: the current record (of the command's "CS" variant) with the
// keys that the command holds read over it, given to the setter.
template <class TParcours, auto Lire, auto Ecrire>
void RejouerEnregistrementCS(TParametresBase& O, const TDictionnaireParametres& P) {
  const Boolean CS = P.GetBoolean(u"CS");
  auto R = (Taches(O).*Lire)(CS);
  TParcours{}(R, R, TLectureCommande{P});
  (Taches(O).*Ecrire)(CS, R);
}
template <class TParcours, auto Lire, auto Ecrire>
void RejouerEnregistrement(TParametresBase& O, const TDictionnaireParametres& P) {
  auto R = (Taches(O).*Lire)();
  TParcours{}(R, R, TLectureCommande{P});
  (Taches(O).*Ecrire)(R);
}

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

void TParametresTachesAuto::InitialiserValeurs() {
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

// --- Settings doubled by the client/server flag

void TParametresTachesAuto::SetParametresExportVT(Boolean ACS, const TypeParametresExportAutoVT& AValeur) {
  TParametresDifferents P(ACS);
  TParcoursExportVT{}(FExportVT[ACS], AValeur, P);
  ModifierGroupe(cOperationExportVT, P.Liste, P.Nombre, 2, [&] { FExportVT[ACS] = AValeur; }, u"PEXPORTVT", &ACS);
}

void TParametresTachesAuto::SetParametresSauvegardeKRT(Boolean ACS, const TypeParametresSauvegarde& AValeur) {
  TParametresDifferents P(ACS);
  TParcoursSauvegardeKRT{}(FSauvegardeKRT[ACS], AValeur, P);
  ModifierGroupe(cOperationSauvegardeKRT, P.Liste, P.Nombre, 2, [&] { FSauvegardeKRT[ACS] = AValeur; },
                 u"PSAUVEGARDEKRT", &ACS);
}

void TParametresTachesAuto::SetCompteurSauvegardeKRT(Boolean ACS, Integer ACompteur) {
  TParametresDifferents P(ACS);
  P(u"CD", FSauvegardeKRT[ACS].CompteurDerniereSauvegarde, ACompteur);
  ModifierGroupe(cOperationCompteurSauvegardeKRT, P.Liste, P.Nombre, 2,
                 [&] { FSauvegardeKRT[ACS].CompteurDerniereSauvegarde = ACompteur; }, u"PCPTRSAUVEGARDEKRT", &ACS);
}

void TParametresTachesAuto::SetParametresArchivageKRT(Boolean ACS, const TypeArchivageAutomatiqueKRT& AValeur) {
  TParametresDifferents P(ACS);
  TParcoursArchivageKRT{}(FArchivageKRT[ACS], AValeur, P);
  ModifierGroupe(cOperationArchivageKRT, P.Liste, P.Nombre, 2, [&] { FArchivageKRT[ACS] = AValeur; }, u"PARCHIVAGEKRT",
                 &ACS);
}

void TParametresTachesAuto::SetParametresExportSocleEnt(Boolean ACS, const TypeParametresExportSocleEnt& AValeur) {
  TParametresDifferents P(ACS);
  TParcoursExportSocleEnt{}(FExportSocleEnt[ACS], AValeur, P);
  ModifierGroupe(cOperationExportSocleEnt, P.Liste, P.Nombre, 2, [&] { FExportSocleEnt[ACS] = AValeur; },
                 u"PSEEXPORT", &ACS);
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
  TParametresDifferents P;
  TParcoursArchivage{}(FArchivageVeltrac, AValeur, P);
  if (ModifierForce(cOperationArchivage, P.Liste, P.Nombre, [&] { FArchivageVeltrac = AValeur; }, u"PARCHIVAGEVT",
                    &FArchivageVeltrac) &&
      !BaseChargee())
    FArchivageVeltracAuChargement = FArchivageVeltrac;
}

void TParametresTachesAuto::SetParametresSauvegarde(const TypeParametresSauvegarde& AValeur) {
  TParametresDifferents P;
  TParcoursSauvegarde{}(FSauvegardeVeltrac, AValeur, P);
  if (ModifierForce(cOperationSauvegarde, P.Liste, P.Nombre, [&] { FSauvegardeVeltrac = AValeur; }, u"PSAUVEGARDEVT",
                    &FSauvegardeVeltrac) &&
      !BaseChargee())
    FSauvegardeVeltracAuChargement = FSauvegardeVeltrac;
}

// --- The re-import and the identifiers export

void TParametresTachesAuto::SetParametresLectureAutoKrT(const TypeParametresLectureAutoKrT& AValeur) {
  TParametresDifferents P;
  TParcoursLectureAutoKrT{}(FLectureAutoKrT, AValeur, P);
  ModifierGroupe(cOperationLectureAutoKrT, P.Liste, P.Nombre, 1, [&] { FLectureAutoKrT = AValeur; });
}

void TParametresTachesAuto::SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur) {
  TParametresDifferents P;
  TParcoursInfoExportCasIdProduit{}(FInfoExportCasIdProduit, AValeur, P);
  ModifierGroupe(cOperationInfoExportCasIdProduit, P.Liste, P.Nombre, 1, [&] { FInfoExportCasIdProduit = AValeur; });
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

// --- Replay

std::span<const TOperationParametresBase> TParametresTachesAuto::GetOperations() const {
  using T = TParametresTachesAuto;
  static constexpr TOperationParametresBase cOperationsTaches[] = {
      {cOperationExportVT, &RejouerEnregistrementCS<TParcoursExportVT, &T::GetParametresExportVT, &T::SetParametresExportVT>},
      {cOperationSauvegardeKRT,
       &RejouerEnregistrementCS<TParcoursSauvegardeKRT, &T::GetParametresSauvegardeKRT, &T::SetParametresSauvegardeKRT>},
      {cOperationCompteurSauvegardeKRT,
       [](TParametresBase& O, const TDictionnaireParametres& P) {
         const Integer Compteur = P.GetInteger(u"CD");
         Taches(O).SetCompteurSauvegardeKRT(P.GetBoolean(u"CS"), Compteur);
       }},
      {cOperationArchivageKRT,
       &RejouerEnregistrementCS<TParcoursArchivageKRT, &T::GetParametresArchivageKRT, &T::SetParametresArchivageKRT>},
      {cOperationArchivage, &RejouerEnregistrement<TParcoursArchivage, &T::GetParametresArchivage, &T::SetParametresArchivage>},
      {cOperationSauvegarde, &RejouerEnregistrement<TParcoursSauvegarde, &T::GetParametresSauvegarde, &T::SetParametresSauvegarde>},
      {cOperationExportSocleEnt,
       &RejouerEnregistrementCS<TParcoursExportSocleEnt, &T::GetParametresExportSocleEnt, &T::SetParametresExportSocleEnt>},
      {cOperationLectureAutoKrT,
       &RejouerEnregistrement<TParcoursLectureAutoKrT, &T::GetParametresLectureAutoKrT, &T::SetParametresLectureAutoKrT>},
      {cOperationInfoExportCasIdProduit, [](TParametresBase& O, const TDictionnaireParametres& P) {
         // Written as it stands: no setter, no rollback image, no notification.
         TypeInfoExportCasIdProduit R = Taches(O).FInfoExportCasIdProduit;
         TParcoursInfoExportCasIdProduit{}(R, R, TLectureCommande{P});
         Taches(O).FInfoExportCasIdProduit = R;
       }}};
  return cOperationsTaches;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresTachesAuto)

}  // namespace qv
