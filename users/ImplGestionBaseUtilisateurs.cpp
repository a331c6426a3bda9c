/*
 * Pairs a users base in memory with the stored base that reads and writes its file, and drives
 * both through opening, saving, replacement and streaming. CreerBases has to come first: Charger
 * and Enregistrer answer False without a pair, while the stream and merge methods use it
 * unchecked. Inside the store, errors reach the callers either as exceptions or gathered in an
 * IErreur, which is raised at once so that both take the same path. Data from outside is read into
 * a temporary pair before a merge touches the live base. Wherever a pair is freed, the stored base
 * goes before the users base it refers to.
 */
#include "users/ImplGestionBaseUtilisateurs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/AuFinal.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "store/InfosFichierEnregistrerSous.h"
#include "store/NetFichier.h"
#include "store/FichierReseau.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTI.h"
#include "users/NetBaseUtilisateurs.h"

namespace qv {

namespace {

// The file's permission bits; false when it cannot be examined.
bool ModeFichier(const String& ANom, mode_t& AMode) {
  struct stat Infos {};
  if (::stat(StringVersUtf8(detail::NormaliserDelimiteurs(ANom)).c_str(), &Infos) != 0) return false;
  AMode = Infos.st_mode;
  return true;
}

// A failed save: one line in the event journal.
void JournaliserEchecEnregistrement(const String& ANomFichier, const String& ADetail) {
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie),
                           Texte(SEchecEnregistrementBaseUtilisateurs, {ANomFichier}), ADetail, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TGestionnaireResultatVerrouillageFichierUTI

void TGestionnaireResultatVerrouillageFichierUTI::EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier,
                                                                    const std::vector<String>& AFichiersVerrouilles,
                                                                    TypeModeOuvertureFichier AModeSuivant) {
  // Another mode is still to be tried.
  if (AModeSuivant != GOF_Aucun) return;
  // The first locked file is the one named; without a list the base's own file is, and the name
  // stays empty when there is no base either.
  const String Nom = !AFichiersVerrouilles.empty() ? AFichiersVerrouilles.front()
                                                   : (ABase ? ABase->GetNomFichier() : String());
  const String NomCourt = ExtractFileName(Nom);
  mode_t Mode = 0;
  // Existence is tested first because a missing file has no permission bits to examine and would
  // otherwise end up reported as in use.
  if (!TFile::Exists(Nom)) throw EExceptionVerrouillageFichier(Texte(SFichierProfilsDroitsEcriture, {NomCourt}));
  // Read-only: no write permission for anyone (the file system's read-only attribute).
  if (ModeFichier(Nom, Mode) && (Mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    throw EExceptionVerrouillageFichier(Texte(SFichierProfilsLectureSeule, {NomCourt}));
  // What remains is reported as in use, including a file whose bits could not be read. For example
  // 0444 & 0222 gives 0, read-only, while 0644 & 0222 gives 0200 and comes here.
  throw EExceptionVerrouillageFichier(Texte(SFichierProfilsEnCoursUtilisation, {NomCourt}));
}

// ---------------------------------------------------------------------------------------------
// TGestionBaseUtilisateurs

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const TRef<IInstanciateurBase>& AInstanciateur,
                                                   const String& ANomFichier)
    : TObjetInterfacable(true), FInstanciateur(AInstanciateur) {
  SetNomFichier(ANomFichier);
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
  // An exception leaving a destructor would end the program, so a failed unload is only journaled.
  try {
    LibererBases();
  } catch (...) {
    JournaliserExceptionIgnoree(u"TGestionBaseUtilisateurs::LibererBases");
  }
}

void TGestionBaseUtilisateurs::SetNomFichier(const String& ANom) {
  // Only a bare name is moved to the data folder: a name with any folder part, even a relative
  // one, is kept as given. An empty name stays empty, which makes Charger answer False.
  if (ANom.empty() || !ExtractFilePath(ANom).empty())
    FNomFichier = ANom;
  else
    FNomFichier = IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + ANom;
}

void TGestionBaseUtilisateurs::NouvellePaire(Integer AMode, std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                             std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) {
  std::unique_ptr<TBaseXi> Base;
  std::unique_ptr<TNetBase> NetBase;
  FInstanciateur->Instancier(AMode, Base, NetBase);
  auto* BaseUtilisateurs = dynamic_cast<TBaseXiUtilisateurs*>(Base.get());
  auto* NetBaseUtilisateurs = dynamic_cast<TNetBaseUtilisateurs*>(NetBase.get());
  // Checked before the caller's pointers are touched: on a wrong type the new pair is freed by its
  // local owners and the caller keeps its former pair.
  if (!BaseUtilisateurs || !NetBaseUtilisateurs) throw EInvalidCast(u"TBaseXiUtilisateurs");
  // The stored base goes first: it refers to the users base.
  ANetBase.reset();
  ABaseXi.reset(static_cast<TBaseXiUtilisateurs*>(Base.release()));
  ANetBase.reset(static_cast<TNetBaseUtilisateurs*>(NetBase.release()));
}

void TGestionBaseUtilisateurs::CreerBases() {
  // Pointers obtained earlier from GetBaseXi or GetNetBase are no longer valid after this.
  LibererBases();
  NouvellePaire(0, FBaseXi, FNetBase);
  FNetBase->SetGestionnaireVerrouillage(
      TRef<IGestionResultatVerrouillageFichier>(Creer<TGestionnaireResultatVerrouillageFichierUTI>().get()));
}

void TGestionBaseUtilisateurs::LibererBases() {
  if (FNetBase) {
    // The stored base is freed even when unloading it raises.
    TAuFinal Liberation([&] { FNetBase.reset(); });
    FNetBase->Decharger();
  }
  FBaseXi.reset();
}

void TGestionBaseUtilisateurs::CreerBasesTemporaires(std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                                     std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) {
  NouvellePaire(1, ABaseXi, ANetBase);
}

String TGestionBaseUtilisateurs::Ouvrir(const String& AFichier, const TModeOuvertureFichierDynArray& AModes,
                                        bool ACreerSiAbsent) {
  // Without ACreerSiAbsent the file is taken as existing without looking, so a missing one fails
  // in the opening instead of being created.
  bool Existe = !ACreerSiAbsent || TFile::Exists(AFichier);
  bool Cree = false;
  if (!Existe) {
    // A file that appeared meanwhile is opened, never created over.
    Cree = CreerFichierPrive(AFichier);
    // If the private creation failed and there is still no file, Existe and Cree are both false:
    // Creer is tried below and its failure gives the message.
    Existe = !Cree && TFile::Exists(AFichier);
  }
  try {
    TRef<IErreur> Erreur;
    if (Existe) {
      FNetBase->Ouvrir(AFichier, AModes, Erreur);
    } else {
      FNetBase->Creer(AFichier, {FNetBase->GetCoteClient() ? GOF_LectureEcriture : GOF_LectureEcritureExclusive}, Erreur);
    }
    if (Erreur) Erreur->Lever();
    return {};
  } catch (const EExceptionVerrouillageFichier& E) {
    // Only a file made by this call is removed; left behind, it would be taken for an existing
    // base at the next load.
    if (Cree) TFile::Delete(AFichier);
    return E.Message();
  } catch (const Exception&) {
    if (Cree) TFile::Delete(AFichier);
    return Texte(SLectureBaseUtilisateursImpossible, {Existe ? ExtractFileName(AFichier) : AFichier});
  }
}

bool TGestionBaseUtilisateurs::Charger(bool AEnregistrer) {
  if (FNomFichier.empty() || !FNetBase) return false;
  TModeOuvertureFichierDynArray Modes;
  // A client falls back to read-only when read-write is refused. On the server the list stays
  // empty, which leaves the choice to the stored base's default modes.
  if (FNetBase->GetCoteClient()) Modes = {GOF_LectureEcriture, GOF_LectureSeule};
  const String Message = Ouvrir(FNomFichier, Modes, true);
  if (!Message.empty()) {
    AfficherMessageTexte({}, Message, TypeGenreMessage::Erreur);
    return false;
  }
  // Done before the optional save, and only for an instanciator of this class.
  if (auto* Instanciateur = dynamic_cast<TInstanciateurBaseUTI*>(FInstanciateur.get()))
    Instanciateur->ApresOuverture(FNetBase.get());
  return AEnregistrer ? Enregistrer() : true;
}

bool TGestionBaseUtilisateurs::Enregistrer() {
  if (!FNetBase) return false;
  // A base not open for writing counts as saved, so Charger(true) succeeds on a file opened
  // read-only.
  switch (FNetBase->GetModeOuverture()) {
    case GOF_Aucun:
    case GOF_LectureSeule:
    case GOF_LectureSeuleExclusive: return true;
    default: break;
  }
  try {
    TRef<IErreur> Erreur;
    FNetBase->Ecrire(nullptr, nullptr, Erreur);
    // Errors gathered without an exception: the file was left as it was.
    if (Erreur) Erreur->Lever();
    return true;
  } catch (const Exception& E) {
    JournaliserEchecEnregistrement(FNomFichier, E.Message());
    return false;
  }
}

bool TGestionBaseUtilisateurs::Remplacer(const String& ANomFichier) {
  // The current pair is dropped with whatever was not saved, and the new one serves to open the
  // replacement file.
  CreerBases();
  // The opening's message, or the save's.
  String Message = Ouvrir(ANomFichier, {GOF_LectureEcritureExclusive}, false);
  if (Message.empty()) {
    // Saved under the store's own name (created private when missing), in the current format.
    try {
      const bool Cree = !TFile::Exists(FNomFichier) && CreerFichierPrive(FNomFichier);
      TInfosFichierEnregistrerSous Infos;
      Infos.InitChoixImpose(FNomFichier, false);
      TRef<IErreur> Erreur;
      try {
        FNetBase->EnregistrerSous({GOF_LectureEcritureExclusive}, nullptr, Erreur, nullptr, &Infos, false, false, {},
                                  0, 0);
        // Errors gathered without an exception: the store's file was not written.
        if (Erreur) Erreur->Lever();
      } catch (...) {
        // A store file that already existed is left in place; only one created just above is
        // removed.
        if (Cree) TFile::Delete(FNomFichier);
        throw;
      }
    } catch (const Exception& E) {
      // Kept rather than raised here, so that the store's own file is reloaded before the caller
      // learns of the failure.
      Message = E.Message();
      JournaliserEchecEnregistrement(FNomFichier, Message);
    }
  }
  // The pair is still tied to the replacement file, so a fresh one is needed to load the store's
  // own.
  CreerBases();
  const bool Recharge = Charger(false);
  // The replacement's failure is raised ahead of the reload's, since it came first.
  if (!Message.empty()) throw Exception(Message);
  if (!Recharge) throw Exception(Texte(SErreurRelectureFichierProfils));
  return true;
}

void TGestionBaseUtilisateurs::EcrireDansFlux(TStream* AFlux, bool /*AReduit*/) {
  // The reduced image is not written yet: the whole file is what a reader gets when the file
  // cannot be reduced.
  const std::unique_ptr<TBinaryFormatter> Formatter =
      TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(AFlux, &TEncoding::UTF8(), false);
  // The image comes before the profiles' state, and LireDepuisFlux must read them in this same
  // order from one formatter.
  FNetBase->EcrireFichiersDansFlux(Formatter.get(), false);
  FNetBase->EcrireEtatProfils(Formatter.get());
}

void TGestionBaseUtilisateurs::LireDepuisFlux(TStream* AFlux, bool AEnPlace) {
  // The stream is read from its start, wherever the caller left it.
  AFlux->SetPosition(0);
  const std::unique_ptr<TBinaryFormatter> Formatter =
      TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(AFlux, &TEncoding::UTF8(), false);
  if (AEnPlace) {
    TRef<IErreur> Erreur;
    FNetBase->LireDepuisFlux(Formatter.get(), nullptr, Erreur);
    if (Erreur) Erreur->Lever();
  } else {
    FusionnerDepuisFormatter(Formatter.get());
  }
  // Common to both branches: the state follows the image in the stream, and it goes into the live
  // stored base even after a merge.
  FNetBase->LireEtatProfils(Formatter.get());
}

void LireDansBasesTemporaires(IGestionNetBaseUtilisateurs& AGestion, IBinaryFormatter* AFormatter,
                              const std::function<void(TBaseXiUtilisateurs&)>& ATraitement) {
  std::unique_ptr<TBaseXiUtilisateurs> Base;
  std::unique_ptr<TNetBaseUtilisateurs> NetBase;
  // Set up before the pair is created, so that every exit frees it in the right order. ATraitement
  // must not keep a reference to the base it receives.
  TAuFinal Liberation([&] {
    if (NetBase) NetBase->Decharger();
    NetBase.reset();
    Base.reset();
  });
  AGestion.CreerBasesTemporaires(Base, NetBase);
  TRef<IErreur> Erreur;
  NetBase->LireDepuisFlux(AFormatter, nullptr, Erreur);
  if (Erreur) Erreur->Lever();
  ATraitement(*Base);
}

void TGestionBaseUtilisateurs::FusionnerDepuisFormatter(IBinaryFormatter* AFormatter) {
  LireDansBasesTemporaires(*this, AFormatter, [this](TBaseXiUtilisateurs& ABase) {
    // Every record is first marked as not synchronized, and those still unmarked by the end are
    // deleted. With idents 1, 2, 3 here and 1, 3, 4 received, 2 goes and 4 is added. A failed read
    // never gets this far, so the live base is then unchanged.
    FBaseXi->DesynchroniserTout();
    FBaseXi->FusionnerDepuis(ABase);
    // The built-in articles are found again, none created: the numbers the tables keep of them
    // follow the merge.
    FBaseXi->InitialiserArticlesInitiaux(nullptr, true);
    FBaseXi->SupprimerNonSynchronises();
  });
}

TStream* TGestionBaseUtilisateurs::GetFluxFichier() {
  // The count is checked before file 0 is asked for; a file without an open handle also gives
  // nullptr.
  if (!FNetBase || FNetBase->NombreFichiers() == 0) return nullptr;
  TFichierReseau* Handle = FNetBase->GetFichier(0)->GetHandle();
  return Handle ? Handle->Flux() : nullptr;
}

}  // namespace qv
