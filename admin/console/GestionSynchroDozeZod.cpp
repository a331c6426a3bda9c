/*
 * Exchanges accounts with the online service through XML files in a single folder, while virtual
 * methods read and change the bases. Each export turns its file name into a path, refills its work
 * lists, builds a new document in FExport and writes it in one call. The creation export also
 * registers the new accounts and leaves its path in FDernierExport; AnalyserRapportDozeZod later
 * reads the answer, passes the accepted elements to AppliquerRetour and removes that export. The
 * operations share these members, so only one may run at a time on an object.
 */
#include "admin/console/GestionSynchroDozeZod.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <filesystem>
#include <functional>

#include "core/base/Chaines.h"
#include "core/base/PagesDeCode.h"
#include "core/base/Unicode.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVFile.h"
#include "server/ImplInfosDozeZodServeur.h"

namespace qv {

namespace {

constexpr Integer CLongueurMotDePasse = 8;

String ChaineDecimale(Cardinal AValeur) { return Utf8VersString(std::to_string(AValeur)); }

}  // namespace

TRef<IGestionSynchroDozeZod> GetGestionSynchroDozeZod() {
  return Supports<IGestionSynchroDozeZod>(TSingletonDictionnaireExtensions::GetExtension(IGestionSynchroDozeZod::IID));
}

TDateTime JourDistributionDozeZod(TDateTime AAujourdhui, TDateTime APremierJour, TDateTime ADernierJour) {
  // A day before the year starts also gives the last day, not the first. With a year from 1
  // September to 5 July, 10 October stays 10 October, but 20 August gives 5 July, whether before
  // or after that year.
  return AAujourdhui >= APremierJour && AAujourdhui <= ADernierJour ? AAujourdhui : ADernierJour;
}

String ReduireNomDozeZod(StringView ATexte) {
  // The conversion must come before the filter, which keeps ASCII letters only: an accented letter
  // reaching it would become a hyphen. "D'Été Jr" becomes "D'Ete Jr", then "d'etejr" without its
  // space and capitals.
  const String Ascii = ConvertirViaEncodage(ATexte, TEncoding::ASCII());
  String R;
  for (char16_t C : Ascii) {
    if (C == u' ') continue;
    const bool Garde = C == u'\'' || C == u'-' || C == u'.' || C == u'_' || (C >= u'0' && C <= u'9') ||
                       (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z');
    R += Garde ? C : u'-';
  }
  return MinusculesAscii(R);
}

String LoginDozeZod(StringView ANom, StringView APrenom, Integer AForme) {
  const String N = ReduireNomDozeZod(ANom);
  const String P = ReduireNomDozeZod(APrenom);
  String L;
  // Each form is one more try at a free address, and from 9 on a growing number keeps the series
  // endless. For Jean Dupont, form 0 gives "jean.dupont", form 2 "jdupont", form 8 "dupont_jean"
  // and form 10 "jean.dupont_2".
  switch (AForme) {
    case 0: L = P + u"." + N; break;
    case 1: L = P + N; break;
    case 2: L = (P.empty() ? String() : P.substr(0, 1)) + N; break;
    case 3: L = P + u"-" + N; break;
    case 4: L = P + u"_" + N; break;
    case 5: L = N + u"." + P; break;
    case 6: L = N + P; break;
    case 7: L = N + u"-" + P; break;
    case 8: L = N + u"_" + P; break;
    default: L = P + u"." + N + u"_" + ChaineDecimale(static_cast<Cardinal>(AForme - 8)); break;
  }
  // Erasing one dot of a pair and searching again reduces "a...b" to "a.b". Once no pair is left,
  // at most one dot stands at each end, so one test per end is enough. With no first name,
  // ".dupont" becomes "dupont".
  for (size_t I; (I = L.find(u"..")) != String::npos;) L.erase(I, 1);
  if (!L.empty() && L.front() == u'.') L.erase(0, 1);
  if (!L.empty() && L.back() == u'.') L.pop_back();
  return L;
}

String MotDePasseDozeZod(StringView ALogin, const detail::TSourceOctetsAleatoires& ASource) {
  const detail::TSourceOctetsAleatoires Source =
      ASource ? ASource : detail::TSourceOctetsAleatoires([](void* T, size_t L) { GenererOctetsAleatoires(T, L); });
  const String Login = MinusculesAscii(ALogin);
  // Both sides are compared in lower case, as the draw is in capitals. With the login "max",
  // "K7MAX394" is refused and drawn again; a login longer than CLongueurMotDePasse cannot be
  // contained, so its first draw is kept.
  for (;;) {
    const String M = detail::ChaineAleatoire(CLongueurMotDePasse, false, true, false, Source);
    // An empty login is in every text: only a real one is looked for.
    if (Login.empty() || MinusculesAscii(M).find(Login) == String::npos) return M;
  }
}

// FRacineExport is taken from FDocumentXmlExport, so the document must stay declared before it:
// members are initialised in declaration order.
TGestionExportDozeZod::TGestionExportDozeZod()
    : FDocumentXmlExport(u"ExportSynchronisation"), FRacineExport(FDocumentXmlExport.Racine()) {}

void TGestionExportDozeZod::AddUtilisateurPourCreation(const String& ANom, const String& APrenom, const String& AEmail,
                                                       const String& AMotDePasse, const String& ANomAffichage,
                                                       const String& AClasses, Cardinal AGenre) {
  TNoeudXml U = FRacineExport.AjouterElement(u"utilisateur");
  AjouterEnfantTexte(U, u"statut", u"Creation");
  AjouterEnfantTexte(U, u"nom", ANom);
  AjouterEnfantTexte(U, u"prenom", APrenom);
  AjouterEnfantTexte(U, u"email", AEmail);
  AjouterEnfantTexte(U, u"password", AMotDePasse);
  AjouterEnfantTexte(U, u"genre", ChaineDecimale(AGenre));
  // Empty text leaves no child at all, as for the display name of a login of form 0.
  if (!AClasses.empty()) AjouterEnfantTexte(U, u"classes", AClasses);
  if (!ANomAffichage.empty()) AjouterEnfantTexte(U, u"nomAffichage", ANomAffichage);
}

void TGestionExportDozeZod::AddUtilisateurPourMAJDistribution(const String& AEmail, const String& AGuid,
                                                              const String& AStrClasses) {
  TNoeudXml U = FRacineExport.AjouterElement(u"utilisateur");
  AjouterEnfantTexte(U, u"statut", u"MAJ_Distribution");
  AjouterEnfantTexte(U, u"email", AEmail);
  AjouterEnfantTexte(U, u"guid", AGuid);
  AjouterEnfantTexte(U, u"classes", AStrClasses);
}

void TGestionExportDozeZod::AddUtilisateurCompteActif(const String& AEmail, const String& AGuid) {
  TNoeudXml U = FRacineExport.AjouterElement(u"utilisateur");
  AjouterEnfantTexte(U, u"email", AEmail);
  AjouterEnfantTexte(U, u"guid", AGuid);
}

void TGestionExportDozeZod::AddClassePourDistribution(const String& ALibelle, const String& AIdent) {
  TNoeudXml C = FRacineExport.AjouterElement(u"classe");
  AjouterEnfantTexte(C, u"libelle", ALibelle);
  AjouterEnfantTexte(C, u"ident", AIdent);
}

void TGestionExportDozeZod::GenererFichierExport(const String& APathExport) const {
  const std::string Octets = FDocumentXmlExport.VersOctets(true);
  if (const int Code = EcrireFichierAtomique(APathExport, Octets.data(), Octets.size(), 0600))
    throw Exception(Texte(SEcritureExportDozeZodImpossible, {APathExport, Utf8VersString(std::strerror(Code))}));
}

TGestionSynchroDozeZod::TGestionSynchroDozeZod(String ADossierEchange, bool AAvecCreation, bool AAvecDistribution)
    : TObjetInterfacable(true),
      FAvecCreation(AAvecCreation),
      FAvecDistribution(AAvecDistribution),
      FExport(std::make_unique<TGestionExportDozeZod>()),
      FDossierEchange(std::move(ADossierEchange)) {}

String TGestionSynchroDozeZod::CheminEchange(const String& AFichier) const {
  // "retour.xml" passes; "../retour.xml" and ".retour" stop at the first-character test. A null
  // character is refused because system calls would read the name only up to it. An empty folder
  // setting raises as well, so a name is never resolved against the current directory.
  const bool Valide = !AFichier.empty() && AFichier.front() != u'.' && AFichier.find(u'/') == String::npos &&
                      AFichier.find(u'\\') == String::npos && AFichier.find(u'\0') == String::npos &&
                      AFichier.find(u'|') == String::npos && AFichier.find(u':') == String::npos;
  if (!Valide || FDossierEchange.empty()) throw Exception(Texte(SFichierEchangeDozeZodInvalide, {AFichier}));
  const std::string Dossier = StringVersUtf8(FDossierEchange);
  if (!std::filesystem::exists(Dossier)) {
    // The mode is set only when the folder was missing; an existing folder keeps its own. A
    // failure to create it is not raised here but when an export comes to write its file.
    std::error_code E;
    std::filesystem::create_directories(Dossier, E);
    ::chmod(Dossier.c_str(), 0700);
  }
  return Utf8VersString((std::filesystem::path(Dossier) / StringVersUtf8(AFichier)).string());
}

bool TGestionSynchroDozeZod::EmailUtilise(const String& AEmail) const {
  for (const String& E : FEmailsUtilises)
    if (ComparerChainesSansCasse(E, AEmail) == 0) return true;
  return false;
}

String TGestionSynchroDozeZod::NomDomaine() {
  TypeInfosDozeZod Infos{};
  if (const TRef<IInfosDozeZod> I = GetInfosDozeZod()) I->GetInfos(Infos);
  return Infos.NomDomaine;
}

void TGestionSynchroDozeZod::Journaliser(const String& ATexte) {
  if (const TRef<IJournauxEvenements> J = GetJournauxEvenements())
    J->AjouterEvenement(u"DozeZod", Texte(SPrioriteInformations), ATexte, String(), 1);
}

void TGestionSynchroDozeZod::SupprimerDernierExport() {
  if (FDernierExport.empty()) return;
  std::error_code E;
  std::filesystem::remove(StringVersUtf8(FDernierExport), E);
  FDernierExport.clear();
}

void TGestionSynchroDozeZod::PourChaquePersonne(const std::function<void(const TypeUtilisateur&, const String&)>& AFaire) {
  // Kinds go from 0 to 4, with names in order within each, and the lists filled by AFaire keep
  // that order. It decides who gets the simplest login when two people share a name.
  for (Cardinal Genre = 0; Genre <= 4; ++Genre)
    for (Cardinal Numero : NumerosParNom(Genre)) {
      const TypeUtilisateur U{Genre, Numero};
      String Email;
      GetEmail(U, Email);
      AFaire(U, Email);
    }
}

void TGestionSynchroDozeZod::RemplirUtilisateurs() {
  PourChaquePersonne([this](const TypeUtilisateur& U, const String& AEmail) {
    // An empty e-mail stands for a person without an account. Addresses of all kinds of people go
    // into one list, because a new one must differ from them all.
    if (!AEmail.empty()) {
      FEmailsUtilises.push_back(AEmail);
      if (U.FGenre == 2 && FAvecDistribution) FElevesAMettreAJour.push_back(U);
    } else {
      FUtilisateursACreer.push_back(U);
    }
  });
}

void TGestionSynchroDozeZod::RemplirComptesActifs() {
  PourChaquePersonne([this](const TypeUtilisateur& U, const String& AEmail) {
    // Relies on the order of the TypeEtatDozeZod values: states below ELE_Normal are left out.
    if (!AEmail.empty() && GetEtat(U) >= ELE_Normal) FComptesActifs.push_back(U);
  });
}

void TGestionSynchroDozeZod::GenererExportDozeZod(const String& APath) {
  const String Chemin = CheminEchange(APath);
  // The previous creation export's passwords are not kept past this one.
  SupprimerDernierExport();
  // RemplirUtilisateurs appends, so without this a second run would handle the first run's people
  // again.
  FEmailsUtilises.clear();
  FUtilisateursACreer.clear();
  FElevesAMettreAJour.clear();
  FExport = std::make_unique<TGestionExportDozeZod>();
  RemplirUtilisateurs();
  if (FAvecCreation)
    for (const TypeUtilisateur& U : FUtilisateursACreer) {
      String Nom, Prenom;
      GetNomPrenom(U, Nom, Prenom);
      String Login, Email;
      Integer Forme = 0;
      // If a teacher and a student are both Jean Dupont and no address is taken, the teacher comes
      // first and gets "jean.dupont". The student finds it used, moves to form 1 and gets
      // "jeandupont", which also becomes the display name since the form is not 0.
      for (;; ++Forme) {
        Login = LoginDozeZod(Nom, Prenom, Forme);
        Email = Login + u"@" + NomDomaine();
        if (!EmailUtilise(Email)) break;
      }
      const String NomAffichage = Forme >= 1 ? Login : String();
      const String MotDePasse = TirerMotDePasse(Login);
      EnregistrerCompte(U, Email, MotDePasse);
      FEmailsUtilises.push_back(Email);
      String Classes;
      if (FAvecDistribution) {
        String E, G;
        GetInfosDistribution(U, E, G, Classes);
      }
      FExport->AddUtilisateurPourCreation(Nom, Prenom, Email, MotDePasse, NomAffichage, Classes, U.FGenre);
    }
  if (FAvecDistribution)
    for (const TypeUtilisateur& U : FElevesAMettreAJour) {
      String Email, Guid, Classes;
      GetInfosDistribution(U, Email, Guid, Classes);
      FExport->AddUtilisateurPourMAJDistribution(Email, Guid, Classes);
    }
  FExport->GenererFichierExport(Chemin);
  FDernierExport = Chemin;
}

void TGestionSynchroDozeZod::AnalyserRapportDozeZod(const String& APath) {
  const String Chemin = CheminEchange(APath);
  if (!std::filesystem::exists(StringVersUtf8(Chemin))) return;
  const TDocumentXml Document = TDocumentXml::ChargerFichier(Chemin);
  Integer Appliquees = 0, Ignorees = 0, GenresInvalides = 0;
  for (const TNoeudXml& Element : Document.Racine().Enfants()) {
    // The comparison is exact: the answer's elements take a capital U, where the export writes
    // "utilisateur".
    if (!Element.EstElement() || Element.Nom() != u"Utilisateur") continue;
    String Genre;
    Int64 Valeur = 0;
    if (!TexteEnfant(Element, u"genre", Genre)) Genre.clear();
    // A missing genre is parsed as empty text. Being an integer is the only test here; whether the
    // kind exists is left to LireUtilisateurRetour.
    if (!EssayerEntierDecimal(Genre, Valeur, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max())) {
      ++GenresInvalides;
      continue;
    }
    TypeUtilisateur U;
    LireUtilisateurRetour(Element, U);
    String Email;
    if (U.FNumero != 0) GetEmail(U, Email);
    // Only an account the export asked for takes the service's answer.
    if (U.FNumero == 0 || Email.empty() || GetEtat(U) != ELE_DemandeCreation) {
      ++Ignorees;
      continue;
    }
    AppliquerRetour(U, Element);
    ++Appliquees;
  }
  Journaliser(Texte(SAnalyseRapportDozeZod, {APath, Appliquees, Ignorees, GenresInvalides}));
  // Reached only when no element raised; otherwise the export is kept and the analysis can be run
  // again.
  SupprimerDernierExport();
}

GestionSynchroDozeZod::TypeUtilisateur TGestionSynchroDozeZod::ParmiHomonymes(Cardinal AGenre,
                                                                              const std::vector<Cardinal>& ANumeros,
                                                                              const String& AEmail) {
  // A lone namesake is accepted without looking at its e-mail. Among several, those without an
  // account are passed over, so an answer with no e-mail cannot match an empty address.
  if (ANumeros.size() == 1) return {AGenre, ANumeros.front()};
  for (Cardinal N : ANumeros) {
    String Email;
    GetEmail({AGenre, N}, Email);
    if (!Email.empty() && ComparerChainesSansCasse(Email, AEmail) == 0) return {AGenre, N};
  }
  return {AGenre, 0};
}

void TGestionSynchroDozeZod::AppliquerRetour(const TypeUtilisateur& AUtilisateur, const TNoeudXml& AElement) {
  String Texte;
  if (String Guid; TexteEnfant(AElement, u"GUID", Guid)) {
    if (TexteEnfant(AElement, u"emailModifie", Texte)) ModifierEmail(AUtilisateur, Texte);
    if (TexteEnfant(AElement, u"passwordModifie", Texte)) ModifierMotDePasse(AUtilisateur, Texte);
    ModifierSurSuccesCreation(AUtilisateur, Guid);
  } else if (TexteEnfant(AElement, u"erreur", Texte)) {
    ModifierSurEchecCreation(AUtilisateur, Texte);
  }
}

void TGestionSynchroDozeZod::GenererExportComptesDozeZodActifs(const String& APath) {
  const String Chemin = CheminEchange(APath);
  // FDernierExport is left alone, so a creation export still waiting for its answer is not removed
  // here.
  FComptesActifs.clear();
  FExport = std::make_unique<TGestionExportDozeZod>();
  RemplirComptesActifs();
  for (const TypeUtilisateur& U : FComptesActifs) {
    String Email, Guid;
    GetEmail(U, Email);
    GetGuid(U, Guid);
    FExport->AddUtilisateurCompteActif(Email, Guid);
  }
  FExport->GenererFichierExport(Chemin);
}

void TGestionSynchroDozeZod::GenererExportDistributionDozeZod(const String& APath) {
  const String Chemin = CheminEchange(APath);
  FClasses.clear();
  FExport = std::make_unique<TGestionExportDozeZod>();
  RemplirClasses();
  for (const TypeClasseSynchroDistrib& C : FClasses) FExport->AddClassePourDistribution(C.FLibelle, ChaineDecimale(C.FIdent));
  FExport->GenererFichierExport(Chemin);
}

}  // namespace qv
