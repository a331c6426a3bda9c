#include "admin/PortsAdministration.h"

#include <filesystem>
#include <map>

#include "admin/I_AdminGestionArchivageSauvegarde.h"
#include "admin/ModeleSauvegardeArchivage.h"
#include "admin/VltServiceAdminSurveillance.h"

#include "app/AdminJournalEvenement.h"
#include "app/ServiceFichierExterneVlt.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "http/AntiVirusSse.h"
#include "http/FiltreFailleXSS.h"
#include "http/I_GestionStatistiquesHebergement.h"
#include "net/I_AdminParametresSecuriteClientServeur.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_RESOURCESTRING(SDeblocageIPSuspendues, u"Déblocage des IP suspendues")
QV_RESOURCESTRING(SEchecDeblocageIPSuspendues, u"Echec lors du déblocage des IP suspendues  (%s)")
QV_RESOURCESTRING(SServiceNonPublie, u"Le service %s n'est pas disponible")
QV_RESOURCESTRING(SNomServeurSseInvalide, u"\"%s\" n'est ni un nom de machine ni une adresse IP v4 valide.")
QV_RESOURCESTRING(SChampInvalide, u"Valeur invalide pour %s")
QV_RESOURCESTRING(SDossierHorodateImpossible, u"Création du répertoire %s impossible")
QV_RESOURCESTRING(SHeureExportInvalide, u"Heure d'export invalide (minutes après minuit, de 0 à 1439) : %s")

namespace {

template <class I>
TRef<I> Requis(const char16_t* ANom) {
  TRef<I> R = ExtensionPubliee<I>();
  if (!R) throw Exception(Texte(SServiceNonPublie, {String(ANom)}));
  return R;
}

TRef<IAdminParametresSecuriteClientServeur> Securite() {
  return Requis<IAdminParametresSecuriteClientServeur>(u"IAdminParametresSecuriteClientServeur");
}

// A host name (letters, digits, "-" and "." in labels of 1 to 63 characters, 253 at most) or a
// dotted IPv4 address; empty is allowed (no server).
bool EstNomDeMachine(const String& ANom) {
  if (ANom.size() > 253) return false;
  size_t Label = 0;
  for (const char16_t C : ANom) {
    if (C == u'.') {
      if (Label == 0) return false;
      Label = 0;
    } else if ((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') || C == u'-') {
      if (++Label > 63) return false;
    } else {
      return false;
    }
  }
  return ANom.empty() || Label > 0;
}

// A Boolean or a bounded whole number field of a structured parameter.
bool ChampBooleen(const TArgumentsSoap& A, StringView ANom, StringView AChamp) {
  const String V(Trim(A.Champ(ANom, AChamp)));
  if (V == u"true" || V == u"1") return true;
  if (V == u"false" || V == u"0") return false;
  throw Exception(Texte(SChampInvalide, {String(ANom) + u"." + String(AChamp)}));
}

Int64 ChampEntier(const TArgumentsSoap& A, StringView ANom, StringView AChamp, Int64 AMin, Int64 AMax) {
  Int64 V = 0;
  if (!EssayerEntierDecimal(Trim(A.Champ(ANom, AChamp)), V, AMin, AMax))
    throw Exception(Texte(SChampInvalide, {String(ANom) + u"." + String(AChamp)}));
  return V;
}

TRef<IAdminGestionArchivageSauvegarde> GestionArchivage() {
  return Requis<IAdminGestionArchivageSauvegarde>(u"IAdminGestionArchivageSauvegarde");
}

// xsd:time "hh:mm:ss" (fractions of a second and a zone ignored) as a time of day.
TDateTime ChampHeure(const TArgumentsSoap& A, StringView ANom, StringView AChamp) {
  const String V(Trim(A.Champ(ANom, AChamp)));
  Int64 H = 0, M = 0, S = 0;
  if (V.size() < 8 || V[2] != u':' || V[5] != u':' || !EssayerEntierDecimal(V.substr(0, 2), H, 0, 23) ||
      !EssayerEntierDecimal(V.substr(3, 2), M, 0, 59) || !EssayerEntierDecimal(V.substr(6, 2), S, 0, 59))
    throw Exception(Texte(SChampInvalide, {String(ANom) + u"." + String(AChamp)}));
  return EncodeTime(static_cast<Word>(H), static_cast<Word>(M), static_cast<Word>(S), 0);
}

String TexteHeure(TDateTime AHeure) {
  Word H = 0, M = 0, S = 0, Ms = 0;
  DecodeTime(AHeure, H, M, S, Ms);
  return Format(u"%.2d:%.2d:%.2d", {Integer(H), Integer(M), Integer(S)});
}

String MarquesInfosSauvegarde(const TInfosSauvegarde& I) {
  return ElementSoap(u"Active", u"xsd:boolean", BooleenSoap(I.Active)) + ElementSoap(u"Frequence", u"xsd:unsignedInt", IntToStr(I.Frequence)) +
         ElementSoap(u"Destination", u"xsd:string", I.Destination);
}

String MarquesInfosArchivage(const TInfosArchivage& I) {
  return ElementSoap(u"Actif", u"xsd:boolean", BooleenSoap(I.Actif)) + ElementSoap(u"Heure", u"xsd:time", TexteHeure(I.Heure)) +
         ElementSoap(u"NbArchives", u"xsd:unsignedInt", IntToStr(I.NbArchives)) +
         ElementSoap(u"AvecPhotos", u"xsd:boolean", BooleenSoap(I.AvecPhotos)) +
         ElementSoap(u"AvecLettresTypes", u"xsd:boolean", BooleenSoap(I.AvecLettresTypes)) +
         ElementSoap(u"AvecDocumentsJoints", u"xsd:boolean", BooleenSoap(I.AvecDocumentsJoints)) +
         ElementSoap(u"Destination", u"xsd:string", I.Destination);
}

}  // namespace

TPortSoap PortParametresSecurite() {
  return TPortSoap::Declare(
      u"ParametresSecurite",
      {
          {u"GetParametres", [](const TArgumentsSoap&) { return Securite()->GetParametres(); }},
          {u"GetInfosSurveillance", [](const TArgumentsSoap&) { return Securite()->GetEtatSurveillance(); }},
          {u"Initialiser",
           [](const TArgumentsSoap& A) {
             Securite()->SetParametres(TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(A.Texte(u"ADonnees"), u""));
             return String();
           }},
          {u"EffacerBlackList",
           [](const TArgumentsSoap&) {
             try {
               if (const TRef<IServeur> Serveur = ExtensionPubliee<IServeur>()) Serveur->EffacerBlacklist();
               Requis<IAdminJournalEvenement>(u"IAdminJournalEvenement")
                   ->AjouterEvenement(u"HIST", 0, Texte(SDeblocageIPSuspendues));
             } catch (const Exception& E) {
               throw Exception(Texte(SEchecDeblocageIPSuspendues, {E.Message()}));
             }
             return String();
           }},
          {u"GetModePasDeBlacklistage", [](const TArgumentsSoap&) { return BooleenSoap(Securite()->GetModePasDeBlacklistage()); }},
          {u"SetModePasDeBlacklistage",
           [](const TArgumentsSoap& A) {
             Securite()->SetModePasDeBlacklistage(A.Booleen(u"AValeur"));
             return String();
           }},
          {u"GetModeBlacklistageMachine",
           [](const TArgumentsSoap&) { return BooleenSoap(Securite()->GetModeBlacklistageMachine()); }},
          {u"SetModeBlacklistageMachine",
           [](const TArgumentsSoap& A) {
             Securite()->SetModeBlacklistageMachine(A.Booleen(u"AValeur"));
             return String();
           }},
      });
}

TPortSoap PortGestionStatistiques() {
  return TPortSoap::Declare(u"GestionStatistiques",
                            {
                                {u"DefinirParametresExportLogJournaliers",
                                 [](const TArgumentsSoap& A) {
                                   const TRef<IGestionStatistiquesHebergement> S = ExtensionPubliee<IGestionStatistiquesHebergement>();
                                   if (!S) return String();
                                   const String Actif = A.Champ(u"AParametres", u"Actif");
                                   const String Heure = A.Champ(u"AParametres", u"Heure");
                                   Int64 Minutes = 0;
                                   if (!EssayerEntierDecimal(Heure, Minutes, 0, 1439))
                                     throw Exception(Texte(SHeureExportInvalide, {Heure}));
                                   S->ModifierParametres(Actif == u"true" || Actif == u"1",
                                                         A.Champ(u"AParametres", u"Destination"), false,
                                                         static_cast<TDateTime>(Minutes) / 1440.0);
                                   return String();
                                 }},
                            });
}

TPortSoap PortArchivageSauvegarde() {
  return TPortSoap::Declare(
      u"ArchivageSauvegarde",
      {
          {u"GetListeArchivesEtSauvegardes",
           [](const TArgumentsSoap&) {
             String R;
             for (const TInfosArchiveSauvegarde& I : GestionArchivage()->GetListeArchivesEtSauvegardes())
               R += u"<item xsi:type=\"pn:TInfosArchiveSauvegarde\">" +
                    ElementSoap(u"Genre", u"pn:TypeGenreArchiveSauvegarde",
                              I.Genre == TypeGenreArchiveSauvegarde::GAS_Archive ? u"GAS_Archive" : u"GAS_Sauvegarde") +
                    ElementSoap(u"Date", u"xsd:dateTime", DateHeureSoap(I.Date)) +
                    ElementSoap(u"NbDevoirs", u"xsd:unsignedInt", IntToStr(I.NbDevoirs)) +
                    ElementSoap(u"NbAbscences", u"xsd:unsignedInt", IntToStr(I.NbAbscences)) +
                    ElementSoap(u"NbNotes", u"xsd:unsignedInt", IntToStr(I.NbNotes)) +
                    ElementSoap(u"NbAppreciations", u"xsd:unsignedInt", IntToStr(I.NbAppreciations)) + u"</item>";
             return R;
           }},
          {u"Reinitialiser",
           [](const TArgumentsSoap& A) {
             GestionArchivage()->Reinitialiser(A.Booleen(u"ARAJDate"));
             return String();
           }},
          {u"GetInfos",
           [](const TArgumentsSoap&) {
             const TInfosSauvegardeArchivage I = GestionArchivage()->GetInfos();
             return u"<Sauvegarde xsi:type=\"pn:TInfosSauvegarde\">" + MarquesInfosSauvegarde(I.Sauvegarde) +
                    u"</Sauvegarde><Archivage xsi:type=\"pn:TInfosArchivage\">" + MarquesInfosArchivage(I.Archivage) +
                    u"</Archivage>" + ElementSoap(u"ProblemeSauvegarde", u"xsd:boolean", BooleenSoap(I.ProblemeSauvegarde)) +
                    ElementSoap(u"ProblemeArchivage", u"xsd:boolean", BooleenSoap(I.ProblemeArchivage));
           }},
          {u"SetInfosSauvegarde",
           [](const TArgumentsSoap& A) {
             TInfosSauvegarde I;
             I.Active = ChampBooleen(A, u"AInfos", u"Active");
             I.Frequence = static_cast<Cardinal>(ChampEntier(A, u"AInfos", u"Frequence", 0, 1440));
             I.Destination = A.Champ(u"AInfos", u"Destination");
             return BooleenSoap(GestionArchivage()->SetInfosSauvegarde(I));
           }},
          {u"VerifierRepertoireSauvegarde", [](const TArgumentsSoap&) { return GestionArchivage()->VerifierRepertoireSauvegarde(); }},
          {u"LancerSauvegardeManuelle",
           [](const TArgumentsSoap&) {
             GestionArchivage()->LancerSauvegardeManuelle();
             return String();
           }},
          {u"SetInfosArchivage",
           [](const TArgumentsSoap& A) {
             TInfosArchivage I;
             I.Actif = ChampBooleen(A, u"AInfos", u"Actif");
             I.Heure = ChampHeure(A, u"AInfos", u"Heure");
             I.NbArchives = static_cast<Cardinal>(ChampEntier(A, u"AInfos", u"NbArchives", 0, 100000));
             I.AvecPhotos = ChampBooleen(A, u"AInfos", u"AvecPhotos");
             I.AvecLettresTypes = ChampBooleen(A, u"AInfos", u"AvecLettresTypes");
             I.AvecDocumentsJoints = ChampBooleen(A, u"AInfos", u"AvecDocumentsJoints");
             I.Destination = A.Champ(u"AInfos", u"Destination");
             return BooleenSoap(GestionArchivage()->SetInfosArchivage(I));
           }},
          {u"VerifierRepertoireArchivage", [](const TArgumentsSoap&) { return GestionArchivage()->VerifierRepertoireArchivage(); }},
          {u"LancerArchivageManuel",
           [](const TArgumentsSoap&) {
             GestionArchivage()->LancerArchivageManuel();
             return String();
           }},
          {u"LancerArchivageSpecial",
           [](const TArgumentsSoap&) {
             GestionArchivage()->LancerArchivageSpecial();
             return String();
           }},
          {u"SetModeleActif",
           [](const TArgumentsSoap& A) {
             if (const TRef<IModeleSauvegardeArchivage> M = ExtensionPubliee<IModeleSauvegardeArchivage>())
               M->SetModeleActif(A.Booleen(u"AActif"));
             return String();
           }},
          {u"SetModeleArchivage",
           [](const TArgumentsSoap& A) {
             const TRef<IModeleSauvegardeArchivage> M = ExtensionPubliee<IModeleSauvegardeArchivage>();
             if (!M) return String();
             const Int64 Heure = ChampEntier(A, u"AModele", u"Heure", 0, 1439);
             const Int64 Nombre = ChampEntier(A, u"AModele", u"NbArchives", 0, INT32_MAX);
             M->SetModeleArchivage(A.Champ(u"AModele", u"Destination"), static_cast<Integer>(Nombre),
                                   ChampBooleen(A, u"AModele", u"AvecDocumentsJoints"),
                                   ChampBooleen(A, u"AModele", u"AvecLettresTypes"), ChampBooleen(A, u"AModele", u"AvecPhotos"),
                                   static_cast<TDateTime>(Heure) / 1440.0);
             return String();
           }},
          {u"SetModeleSauvegarde",
           [](const TArgumentsSoap& A) {
             const TRef<IModeleSauvegardeArchivage> M = ExtensionPubliee<IModeleSauvegardeArchivage>();
             if (!M) return String();
             const Int64 Frequence = ChampEntier(A, u"AModele", u"Frequence", 0, INT32_MAX);
             const Int64 Point = ChampEntier(A, u"AModele", u"PointInitial", 0, 1439);
             M->SetModeleSauvegarde(static_cast<Integer>(Frequence), A.Champ(u"AModele", u"Destination"),
                                    static_cast<TDateTime>(Point) / 1440.0);
             return String();
           }},
      });
}

TPortSoap PortJournal() {
  return TPortSoap::Declare(u"Journal",
                            {
                                {u"AjouterEvenement",
                                 [](const TArgumentsSoap& A) {
                                   Requis<IAdminJournalEvenement>(u"IAdminJournalEvenement")
                                       ->AjouterEvenement(A.Texte(u"ACategorie"),
                                                          static_cast<Integer>(A.Entier(u"AStatut", INT32_MIN, INT32_MAX)),
                                                          A.Texte(u"AMessage"));
                                   return String();
                                 }},
                                {u"GetJournal",
                                 [](const TArgumentsSoap& A) {
                                   std::vector<String> Categories;
                                   for (const TNoeudXml& E : A.Noeud(u"ACategories").Enfants())
                                     if (E.EstElement()) Categories.push_back(E.Texte());
                                   return Requis<IAdminJournalEvenement>(u"IAdminJournalEvenement")
                                       ->GetJournal(Categories, static_cast<Cardinal>(A.Entier(u"AIndex", 0, UINT32_MAX)));
                                 }},
                            });
}

TPortSoap PortAntiVirus() {
  return TPortSoap::Declare(
      u"AntiVirus",
      {
          {u"DefinirParametresSse",
           [](const TArgumentsSoap& A) {
             const String Nom(Trim(A.Texte(u"ANomServeur")));
             if (!EstNomDeMachine(Nom)) throw Exception(Texte(SNomServeurSseInvalide, {Nom}));
             TypeParametresSse P = ParametresSseParDefaut();
             P.FInterrogerServeur = A.Booleen(u"AInterrogerServeur");
             P.SetNomServeur(Nom);
             P.FPortIpServeur = static_cast<Word>(A.Entier(u"APortIp", 1, 65535));
             const TRef<IStockageParametresSse> Stockage = Requis<IStockageParametresSse>(u"IStockageParametresSse");
             // The stored settings' own client designation and choice on unchecked files stay.
             TypeParametresSse Actuels;
             Stockage->GetParametres(Actuels);
             P.FTypeDeClient = Actuels.FTypeDeClient;
             P.FRefusSurEchecAnalyse = Actuels.FRefusSurEchecAnalyse;
             TesterServeur(P);
             Stockage->SetParametres(P);
             return String();
           }},
      });
}

namespace {

std::map<String, TFabriquePortSoap>& FabriquesPorts() {
  static std::map<String, TFabriquePortSoap> F;
  return F;
}

}  // namespace

bool EstNomFichierSimple(const String& ANom) {
  return !ANom.empty() && ANom != u"." && ANom != u".." && ANom.find_first_of(u"/\\") == String::npos &&
         ANom.find(u'\0') == String::npos;
}

String HorodatageConsole(TDateTime ADate) {
  Word An, Mo, J, H, Mi, S, Ms;
  DecodeDateTime(ADate, An, Mo, J, H, Mi, S, Ms);
  return Format(u"%.2d_%.2d_%.4d %.2d_%.2d", {J, Mo, An, H, Mi});
}

String CreerDossierHorodate(const String& ADossier) {
  const String Base = IncludeTrailingPathDelimiter(ADossier) + HorodatageConsole(Now());
  String Nom = Base;
  for (int I = 1; TDirectory::Exists(Nom) || TFile::Exists(Nom); ++I) Nom = Base + u"_" + IntToStr(I);
  std::error_code E;
  if (!std::filesystem::create_directory(detail::CheminSysteme(Nom), E) || E)
    throw Exception(Texte(SDossierHorodateImpossible, {Nom}));
  return Nom;
}

void DefinirPortAdministration(const String& ASuffixe, TFabriquePortSoap AFabrique) {
  if (AFabrique)
    FabriquesPorts()[ASuffixe] = std::move(AFabrique);
  else
    FabriquesPorts().erase(ASuffixe);
}

std::vector<TPortSoap> PortsConsoleServeur() {
  const std::pair<const char16_t*, TPortSoap (*)()> Ordre[] = {
      {u"EtatServeur", nullptr},
      {u"ArchivageSauvegarde", &PortArchivageSauvegarde},
      {u"GestionUtilisateurs", nullptr},
      {u"PublicationServeur", nullptr},
      {u"GestionFichierBase", nullptr},
      {u"ParametresSecurite", &PortParametresSecurite},
      {u"AntiVirus", &PortAntiVirus},
      {u"DozeZod", nullptr},
      {u"Journal", &PortJournal},
      {u"GestionStatistiques", &PortGestionStatistiques},
      {u"SurveillanceServeur", &PortSurveillanceServeur},
  };
  std::vector<TPortSoap> R;
  for (const auto& [Suffixe, Propre] : Ordre) {
    const auto F = FabriquesPorts().find(Suffixe);
    if (F != FabriquesPorts().end())
      R.push_back(F->second());
    else if (Propre)
      R.push_back(Propre());
  }
  return R;
}

void InstallerAnalyseAntiVirus() {
  // The stored settings are read here, on the main thread; the scan keeps its own copy.
  DefinirAnalyseAntiVirus([]() -> TAnalyseAntiVirus {
    const TRef<IStockageParametresSse> Stockage = ExtensionPubliee<IStockageParametresSse>();
    if (!Stockage) return {};
    TypeParametresSse P;
    Stockage->GetParametres(P);
    return [P](const TBytes& AContenu, const String& ANom) {
      return TVerdictAntiVirus{AnalyserDonnees(AContenu, ANom, P), P.FRefusSurEchecAnalyse};
    };
  });
}

}  // namespace qv
