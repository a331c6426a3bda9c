/*
 * Keeps files on disk in step with their articles in FTable, and keeps two ways back. Within a
 * transaction, NoterAvantChangement holds the previous content in memory for each level, and a
 * rollback of that level rewrites it; it must therefore run before the disk is touched. Beyond the
 * transaction, ContenuAvantModification and StockerCopie leave a copy on disk named by the
 * article's ident, which RollBack puts back and SupprimerRollBackInformations discards. Relative
 * names given by callers go through CheminDansRacine, which raises rather than return a path it
 * cannot place under the genre's root.
 */
#include "school/services/communication/ImplServiceCP_FichierExterne.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unordered_set>

#include "core/base/Unicode.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ResultatsServices.h"
#include "services/SerialisateursArticles.h"
#include "store/NetBase.h"
#include "tables/BaseXi.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace fs = std::filesystem;

QV_DEFINIR_CLASSE(TServiceCPFichierExterne, TServiceFichierExterneVlt)

namespace {

// The link itself is examined, not its target: a broken link counts as present, and a link to a
// folder counts as a file. A path whose status cannot be read answers false.
bool EstFichierOuLien(const fs::path& AChemin) {
  std::error_code E;
  const fs::file_status S = fs::symlink_status(AChemin, E);
  return !E && fs::exists(S) && !fs::is_directory(S);
}

// The file or link removed (a link to a folder as a link); true when nothing is left there.
bool SupprimerSurDisque(const String& AChemin) {
  // Nothing to remove counts as success, so the deletion can be repeated.
  if (!EstFichierOuLien(detail::CheminSysteme(AChemin))) return true;
  // The second look covers a deletion reported as failed although the file is gone, for example
  // because another process removed it first.
  return TFile::Delete(AChemin) || !EstFichierOuLien(detail::CheminSysteme(AChemin));
}

// A stored relative path as it is compared with a walk's: "/" between folders.
String CleRelative(StringView ACheminRelatif) { return detail::NormaliserDelimiteurs(ACheminRelatif); }

// Whether the folder AContenant is ADossier or holds it.
bool Contient(const String& AContenant, const String& ADossier) {
  // The closing delimiter makes the prefix test stop at whole folder names: "/data/a/" is no
  // prefix of "/data/ab/", while "/data/a" without it would be one of "/data/ab". The comparison
  // is on text only; links are not resolved.
  const String PA = IncludeTrailingPathDelimiter(detail::NormaliserDelimiteurs(AContenant));
  const String PB = IncludeTrailingPathDelimiter(detail::NormaliserDelimiteurs(ADossier));
  return PB.compare(0, PA.size(), PA) == 0;
}
bool Chevauchent(const String& A, const String& B) { return Contient(A, B) || Contient(B, A); }

// A name of decimal digits only, within a Cardinal.
bool LireIdent(const String& ANom, Cardinal& AIdent) {
  // The largest Cardinal, 4294967295, has ten digits. Ten digits give at most 9999999999, which
  // fits in V, so the sum cannot overflow before the range test below.
  if (ANom.empty() || ANom.size() > 10) return false;
  uint64_t V = 0;
  for (const char16_t C : ANom) {
    if (C < u'0' || C > u'9') return false;
    V = V * 10 + static_cast<uint64_t>(C - u'0');
  }
  // 0 is refused because the callers use it for "no article". Leading zeros are accepted: "0042"
  // reads as 42.
  if (V == 0 || V > 0xFFFFFFFFu) return false;
  AIdent = static_cast<Cardinal>(V);
  return true;
}

// The whole content of the file, within the largest size a file may have; nothing when it
// cannot be read.
std::optional<TBytes> LireContenu(const String& AChemin) {
  try {
    TFileStream Fichier(AChemin, fmOpenRead | fmShareDenyWrite);
    const Int64 Taille = Fichier.GetSize();
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    if (Taille < 0 || Taille > TServiceCPFichierExterne::CTailleMaximale) return std::nullopt;
    TBytes Octets(static_cast<size_t>(Taille));
    // An empty file skips the read and gives an empty buffer, which is not the same answer as
    // nothing.
    if (Taille > 0) Fichier.ReadBuffer(Octets.data(), Taille);
    return Octets;
  } catch (...) {
    return std::nullopt;
  }
}

// The files a transaction level changed on disk, each with what it held before the level first
// changed it (nothing when it was not there): rolling the level back puts each back as it was,
// the newest first, so that a call rolled back (or simulated) leaves the folders as it found
// them, like the tables. A commit leaves them to the enclosing levels, which note them too.
class TInfosFichiersTransaction : public TInfosTransactionSupplementaire {
 public:
  // The key under which a level stores this object: NoterAvantChangement looks it up by the same
  // name, and would attach a second object if the two differed.
  static constexpr const char16_t* CNom = u"INFOSTRANSFICHIERSEXTERNES";
  TInfosFichiersTransaction() : TInfosTransactionSupplementaire(CNom) {}

  bool Connait(const String& AChemin) const {
    // Paths are compared as plain text, so a file is recognised only when its path is spelled the
    // same way each time.
    return std::any_of(FFichiers.begin(), FFichiers.end(), [&](const TFichier& F) { return F.Chemin == AChemin; });
  }
  // AAvant: nil when the file was not there (shared by the levels that keep the same content).
  void Noter(const String& AChemin, std::shared_ptr<const TBytes> AAvant) {
    // No test for duplicates here: the caller asks Connait first, so that a level keeps just the
    // oldest content of a path.
    FFichiers.push_back({AChemin, std::move(AAvant)});
  }

  void Rollback() override {
    // After a rename of a to b, the notes are a with its content, then b with nothing. Read
    // backwards, b is deleted first and a is then rewritten.
    for (auto F = FFichiers.rbegin(); F != FFichiers.rend(); ++F) {
      try {
        if (!F->Avant) {
          SupprimerSurDisque(F->Chemin);
          continue;
        }
        std::error_code E;
        // The folder may have gone since the note was taken; if it cannot be made again, the write
        // below is the step that fails.
        fs::create_directories(detail::CheminSysteme(F->Chemin).parent_path(), E);
        EcrireFichierAtomique(F->Chemin, F->Avant->data(), F->Avant->size(), 0640);
      } catch (const std::exception&) {
        // Each file on its own: the others are still put back.
      }
    }
    // Emptied so that a second call finds nothing to undo.
    FFichiers.clear();
  }

 private:
  struct TFichier {
    String Chemin;
    // Null means the file did not exist and rollback deletes it; a buffer of zero bytes means it
    // existed empty and rollback writes it back empty.
    std::shared_ptr<const TBytes> Avant;
  };
  std::vector<TFichier> FFichiers;
};

}  // namespace

TServiceCPFichierExterne::TServiceCPFichierExterne(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXi* ABaseXi)
    : TServiceFichierExterneVlt(AListeProxies),
      FTable(TableDeBase<TXiFichierExterne>(ABaseXi)),
      FBaseXi(ABaseXi),
      FControle(ANetBase ? static_cast<IControleBase*>(ANetBase) : nullptr) {
  Recenser<IServiceFichierExterne>(cMasqueServiceServeurSeul);
  // The first service to register the server interface on this list keeps it; a second one built
  // on the same list leaves that proxy as it is.
  if (!AListeProxies->ProxyRecense(IServiceFichierExterneServeur::IID)) {
    Recenser<IServiceFichierExterneServeur>(-1);
    if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceFichierExterneServeur::IID).get()))
      DeclarerParametreNumeroArticle(Proxy, u"GetStreamFichierServeur", u"ANumeroFichierExterne", FTable);
  }
}

// Does nothing here. EcrireFichier calls it once the checks have passed and before the disk or the
// notes change, so an exception raised at this point leaves both untouched.
void TServiceCPFichierExterne::AvantEcritureFichier(const String&, TFluxSerialisable*) {}

// Goes from the current transaction level up to the outermost one and notes the file's present
// content in each level that does not know the path yet. Call it just before the change:
// afterwards the content it would read is already the new one.
void TServiceCPFichierExterne::NoterAvantChangement(const String& AChemin) {
  IBaseTrans* Gestionnaire = FBaseXi ? FBaseXi->GestionnaireTransactions() : nullptr;
  TRef<ITransactionBase> Niveau = Gestionnaire ? Gestionnaire->GetTransactionCourante() : TRef<ITransactionBase>();
  // Outside a transaction nothing is noted, so the change cannot be undone by this means.
  if (!Niveau) return;
  // What the file holds now: nothing when it is not there; a link, a folder or a file that
  // cannot be read is left out (it could not be put back as it is).
  std::shared_ptr<const TBytes> Avant;
  // The file is read at most once, and only if some level needs it. When each level already knows
  // the path, the disk is not read at all.
  bool Lu = false;
  const auto Lire = [&]() -> bool {
    if (Lu) return true;
    std::error_code E;
    const fs::file_status Etat = fs::symlink_status(detail::CheminSysteme(AChemin), E);
    // Avant stays null here, which Rollback takes as an order to delete what it finds at the path.
    if (E || !fs::exists(Etat)) return Lu = true;
    if (!fs::is_regular_file(Etat)) return false;
    std::optional<TBytes> Octets = LireContenu(AChemin);
    if (!Octets) return false;
    Avant = std::make_shared<const TBytes>(std::move(*Octets));
    return Lu = true;
  };
  for (; Niveau; Niveau = Niveau->GetParent()) {
    auto* Infos = dynamic_cast<TInfosFichiersTransaction*>(Niveau->GetInfosSupplementaires(TInfosFichiersTransaction::CNom));
    // The walk goes on to the parents instead of stopping. Suppose the outer level noted v1, the
    // file now holds v2 and a nested level has opened: the nested level notes v2 and the outer one
    // keeps v1, so each returns to its own starting point.
    if (Infos && Infos->Connait(AChemin)) continue;
    if (!Lire()) return;
    if (!Infos) {
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Nouvelles;
      Nouvelles.push_back(std::make_unique<TInfosFichiersTransaction>());
      // The address is taken before ownership moves to the level; moving the unique_ptr does not
      // move the object, so Infos stays valid for Noter.
      Infos = static_cast<TInfosFichiersTransaction*>(Nouvelles.front().get());
      Niveau->AjouterInfosSupplementaires(std::move(Nouvelles));
    }
    // The levels share one buffer, so a deep nesting does not multiply the content in memory.
    Infos->Noter(AChemin, Avant);
  }
}

String TServiceCPFichierExterne::CheminDansRacine(Cardinal AGenre, const String& ANomFichierRelatif) {
  // A NUL ends a name early on its way to the system; a ":" names a drive (or a stream) there
  // where these names come from.
  if (ANomFichierRelatif.find_first_of(StringView(u"\0:", 2)) != String::npos) LeverContexteIncorrect();
  // A genre without a root gives an empty string and is refused below, so that a relative name is
  // never resolved against the current folder.
  const String Racine = FTable->GetRepertoireRacineDeGenre(AGenre);
  const String Chemin = Racine.empty() ? String() : CheminContenuDansRacine(Racine, ANomFichierRelatif);
  if (Chemin.empty()) LeverContexteIncorrect();
  return Chemin;
}

String TServiceCPFichierExterne::CheminArticle(Cardinal ANumero) {
  // The stored path goes through the same check as a caller's, so an article holding a bad path
  // raises instead of reaching the disk.
  const TypeFichierExterne F = FTable->Lire(ANumero);
  return CheminDansRacine(F.Genre, F.CheminRelatif);
}

// Writes the file and then sets the size and checksum in AFichier, in memory only: saving the
// article is left to the caller. A null or oversized stream raises before anything changes.
void TServiceCPFichierExterne::EcrireFichier(const String& AChemin, TFluxSerialisable* AStream, TypeFichierExterne& AFichier) {
  if (!AStream || AStream->GetSize() > CTailleMaximale) TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux);
  VerifierFichier(AChemin, AStream);
  AvantEcritureFichier(AChemin, AStream);
  // After the checks, so a refused file leaves no note, and before the folder and the write, so
  // the old content is still there to be read.
  NoterAvantChangement(AChemin);
  std::error_code Erreur;
  const fs::path Dossier = detail::CheminSysteme(AChemin).parent_path();
  fs::create_directories(Dossier, Erreur);
  if (Erreur) TResultatFichierExterne::LeverErreur(CRFEX_ErreurCreationRepertoire, detail::DepuisCheminSysteme(Dossier));
  const TBytes& Octets = AStream->Octets();
  if (EcrireFichierAtomique(AChemin, Octets.data(), Octets.size(), 0640) != 0)
    TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux, AChemin);
  // Set only once the write has succeeded, so AFichier never describes content that did not reach
  // the disk.
  AFichier.Taille = static_cast<Int64>(Octets.size());
  AFichier.Checksum = TXiFichierExterne::Empreinte(*AStream);
}

// Copies are kept unless the base's control says that it is generating commands; without a control
// they are kept too.
bool TServiceCPFichierExterne::CopiesGardees() { return !(FControle && FControle->GetGenerationCommandes()); }

// Must be called before the change, with StockerCopie after it. Nothing is returned when copies
// are off or the file cannot be read: a missing copy does not prevent the change itself.
std::optional<TBytes> TServiceCPFichierExterne::ContenuAvantModification(Cardinal ANumero) {
  if (!CopiesGardees()) return std::nullopt;
  try {
    return LireContenu(CheminArticle(ANumero));
  } catch (...) {
    return std::nullopt;
  }
}

void TServiceCPFichierExterne::StockerCopie(Cardinal ANumero, const std::optional<TBytes>& AContenu) {
  if (!AContenu) return;
  const String Dossier = RepertoireRollBack();
  // The copy is named by ident and not by number because RollBack finds the article again through
  // NumeroDeIdent. An article with ident 42 gets a copy named "42", a form LireIdent reads back.
  const Cardinal Ident = FTable->IdentDeNumero(ANumero);
  if (Dossier.empty() || Ident == 0) return;
  const String Nom = TPath::Make(Dossier, Utf8VersString(std::to_string(Ident)));
  std::error_code E;
  // The oldest content of the transaction is kept.
  if (fs::exists(fs::symlink_status(detail::CheminSysteme(Nom), E))) return;
  fs::create_directories(detail::CheminSysteme(Dossier), E);
  // The copy is readable by its owner alone. The result is not tested: the change has already been
  // made, and a copy that cannot be written does not make it fail.
  EcrireFichierAtomique(Nom, AContenu->data(), AContenu->size(), 0600);
}

String TServiceCPFichierExterne::RepertoireRollBack() {
  // Without a main root the answer is empty, and the three callers stop on it before building a
  // path.
  const String Racine = FTable->GetRepertoireRacinePrincipal();
  if (Racine.empty()) return {};
  // An auxiliary base shares the main root with the served base: its copies, named by its own
  // idents, go to a folder of its own, never put back over the served base's files.
  const Cardinal Numero = FBaseXi ? FBaseXi->NumeroBase() : 0;
  // Base 0 uses the plain folder name; base 3 uses the same name followed by "_3".
  return TPath::Make(Racine, Numero == 0 ? String(CRepertoireRollBack)
                                         : String(CRepertoireRollBack) + u"_" + Utf8VersString(std::to_string(Numero)));
}

void TServiceCPFichierExterne::CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                                            Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // Resolved before the transaction opens, so a bad name raises without creating an article.
  const String Chemin = CheminDansRacine(AGenre, ANomFichierRelatif);
  DansTransaction(FBaseXi, [&] {
    TypeFichierExterne F;
    FTable->InitialiserContenu(F);
    F.Genre = AGenre;
    F.CheminRelatif = ANomFichierRelatif;
    // With a null stream the article is still created, then EcrireFichier raises and the
    // transaction takes the article back.
    if (AStream) {
      F.Taille = AStream->GetSize();
      F.Checksum = TXiFichierExterne::Empreinte(*AStream);
    }
    // The article first: a name another article holds is refused before the file is touched.
    const Cardinal Numero = FTable->Creer(F);
    EcrireFichier(Chemin, AStream, F);
    // Handed over last: if the write raises, the caller still sees 0.
    ANumeroCree = Numero;
  });
}

void TServiceCPFichierExterne::CreerEnregistrement(const String& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille,
                                                   const String& ACheckSum, Cardinal& ANumeroCree) {
  // Called for its check alone: it raises on a name it cannot place under the root, and the path
  // is not used. The file is neither opened nor required to exist, and the size and checksum are
  // recorded as given.
  CheminDansRacine(AGenre, ANomFichierRelatif);
  TypeFichierExterne F;
  FTable->InitialiserContenu(F);
  F.Genre = AGenre;
  F.CheminRelatif = ANomFichierRelatif;
  F.Taille = ATaille;
  F.Checksum = ACheckSum;
  ANumeroCree = FTable->Creer(F);
}

void TServiceCPFichierExterne::CreerEnregistrementFichier(const String& ANomFichierRelatif, Cardinal AGenre,
                                                          TFluxSerialisable* AStream, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  const String Chemin = CheminDansRacine(AGenre, ANomFichierRelatif);
  std::error_code E;
  // Without a regular file at that path the method returns quietly with ANumeroCree at 0; a link
  // does not qualify either. The stream serves only to compute the size and checksum, and the file
  // is not written.
  if (!fs::is_regular_file(fs::symlink_status(detail::CheminSysteme(Chemin), E))) return;
  if (!AStream) TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux);
  DansTransaction(FBaseXi, [&] {
    TypeFichierExterne F;
    FTable->InitialiserContenu(F);
    F.Genre = AGenre;
    F.CheminRelatif = ANomFichierRelatif;
    F.Taille = AStream->GetSize();
    F.Checksum = TXiFichierExterne::Empreinte(*AStream);
    ANumeroCree = FTable->Creer(F);
  });
}

void TServiceCPFichierExterne::ModifierNomFichier(Cardinal ANumeroFichierExterne, const String& ANomFichierRelatif) {
  FTable->VerifierArticle(ANumeroFichierExterne, false);
  TypeFichierExterne F = FTable->Lire(ANumeroFichierExterne);
  // Read before the article changes: CheminArticle goes by the stored path, and would give the new
  // one afterwards.
  const String Ancien = CheminArticle(ANumeroFichierExterne);
  const String Nouveau = CheminDansRacine(F.Genre, ANomFichierRelatif);
  const std::optional<TBytes> Copie = ContenuAvantModification(ANumeroFichierExterne);
  DansTransaction(FBaseXi, [&] {
    F.CheminRelatif = ANomFichierRelatif;
    FTable->Modifier(ANumeroFichierExterne, F);
    // Leaves the lambda only: the article is saved, the disk is not touched, and the copy below is
    // still stored.
    if (Ancien == Nouveau) return;
    std::error_code E;
    const fs::path Cible = detail::CheminSysteme(Nouveau);
    // An existing file is never replaced by a rename.
    if (fs::exists(fs::symlink_status(Cible, E)))
      TResultatFichierExterne::LeverErreur(CRFEX_ErreurRenommageFichierPhysique, ANomFichierRelatif);
    // Both ends are noted because a rename changes both: rolling back removes the new name and
    // rewrites the old one.
    NoterAvantChangement(Ancien);
    NoterAvantChangement(Nouveau);
    // The error is not tested here, since a folder that could not be made causes the rename to
    // fail, and that one raises.
    fs::create_directories(Cible.parent_path(), E);
    fs::rename(detail::CheminSysteme(Ancien), Cible, E);
    if (E) TResultatFichierExterne::LeverErreur(CRFEX_ErreurRenommageFichierPhysique, ANomFichierRelatif);
  });
  // Reached only when the transaction has gone through, so a refused rename leaves no copy behind.
  StockerCopie(ANumeroFichierExterne, Copie);
}

void TServiceCPFichierExterne::ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream,
                                               Boolean AFichierPhysiqueSeulement) {
  FTable->VerifierArticle(ANumeroFichierExterne, false);
  TypeFichierExterne F = FTable->Lire(ANumeroFichierExterne);
  const String Chemin = CheminArticle(ANumeroFichierExterne);
  // Taken before the write replaces the content. A change to the physical file alone keeps no
  // copy.
  const std::optional<TBytes> Copie =
      AFichierPhysiqueSeulement ? std::nullopt : ContenuAvantModification(ANumeroFichierExterne);
  // Puts the new size and checksum in F, which Modifier saves below unless only the physical file
  // was to change.
  EcrireFichier(Chemin, AStream, F);
  if (AFichierPhysiqueSeulement) return;
  FTable->Modifier(ANumeroFichierExterne, F);
  StockerCopie(ANumeroFichierExterne, Copie);
}

// Updates the article from the stream and leaves the file on disk alone. The answer is true
// whenever the call returns; failures are raised.
Boolean TServiceCPFichierExterne::ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream) {
  FTable->VerifierArticle(ANumeroFichierExterne, false);
  if (!AStream) TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux);
  TypeFichierExterne F = FTable->Lire(ANumeroFichierExterne);
  F.Taille = AStream->GetSize();
  F.Checksum = TXiFichierExterne::Empreinte(*AStream);
  FTable->Modifier(ANumeroFichierExterne, F);
  return true;
}

Boolean TServiceCPFichierExterne::RenommerFichierPhysique(const String& AAncienFichierRelatif,
                                                          const String& ANouveauFichierRelatif, Cardinal AGenre) {
  const fs::path Ancien = detail::CheminSysteme(CheminDansRacine(AGenre, AAncienFichierRelatif));
  const fs::path Nouveau = detail::CheminSysteme(CheminDansRacine(AGenre, ANouveauFichierRelatif));
  std::error_code E;
  // Renaming a file to its own path succeeds if the file is there, and must be settled before the
  // test below, which would find the target occupied.
  if (Ancien == Nouveau) return EstFichierOuLien(Ancien);
  // A missing source or an occupied target answers false, where ModifierNomFichier raises. The
  // article is not updated here; a name CheminDansRacine refuses still raises.
  if (!EstFichierOuLien(Ancien) || fs::exists(fs::symlink_status(Nouveau, E))) return false;
  NoterAvantChangement(detail::DepuisCheminSysteme(Ancien));
  NoterAvantChangement(detail::DepuisCheminSysteme(Nouveau));
  fs::create_directories(Nouveau.parent_path(), E);
  fs::rename(Ancien, Nouveau, E);
  return !E;
}

void TServiceCPFichierExterne::GestionFichierPhysiqueAbsent(Cardinal ANumeroFichierExterne) {
  FTable->VerifierArticle(ANumeroFichierExterne, false);
  TypeFichierExterne F = FTable->Lire(ANumeroFichierExterne);
  // The article remains, with size 0 and an empty checksum as the mark of a file that is not
  // there.
  F.Taille = 0;
  F.Checksum.clear();
  FTable->Modifier(ANumeroFichierExterne, F);
}

void TServiceCPFichierExterne::SupprimerFichier(Cardinal ANumeroFichierExterne, Boolean AAccepteFichierPhysiqueAbsent) {
  FTable->VerifierArticle(ANumeroFichierExterne, false);
  const String Chemin = CheminArticle(ANumeroFichierExterne);
  const std::optional<TBytes> Copie = ContenuAvantModification(ANumeroFichierExterne);
  DansTransaction(FBaseXi, [&] {
    const bool Present = EstFichierOuLien(detail::CheminSysteme(Chemin));
    if (Present) NoterAvantChangement(Chemin);
    const bool Supprime = Present && SupprimerSurDisque(Chemin);
    // An absent file passes only if the caller accepts it. A file that is present but could not be
    // deleted raises in both cases, because the second look still finds it; the article is then
    // kept.
    if (!Supprime && (!AAccepteFichierPhysiqueAbsent || EstFichierOuLien(detail::CheminSysteme(Chemin))))
      TResultatFichierExterne::LeverErreur(CRFEX_ErreurSuppressionFichierPhysique, Chemin);
    FTable->Supprimer(ANumeroFichierExterne);
  });
  StockerCopie(ANumeroFichierExterne, Copie);
}

// Removes the file and leaves the article. False means that the article does not exist or the file
// is still there; true also covers a file that was already absent.
Boolean TServiceCPFichierExterne::SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) {
  if (!FTable->ArticleExiste(ANumeroFichierExterne)) return false;
  const String Chemin = CheminArticle(ANumeroFichierExterne);
  NoterAvantChangement(Chemin);
  return SupprimerSurDisque(Chemin);
}

void TServiceCPFichierExterne::SupprimerArticle(Cardinal ANumeroFichierExterne) {
  FTable->VerifierArticle(ANumeroFichierExterne, false);
  // The file stays on disk. Being described by no article any more, it becomes a candidate for
  // SupprimerFichiersObsoletes if its genre has the two options tested there.
  FTable->Supprimer(ANumeroFichierExterne);
}

void TServiceCPFichierExterne::SupprimerFichiersObsoletes() {
  const TRef<IConfigurationFichierExterne> Configuration = FTable->GetConfiguration();
  if (!Configuration) return;
  const String Principal = Configuration->GetRepertoireRacinePrincipal();
  const String Programme = ExtractFilePath(CheminExecutable());
  std::vector<std::pair<Cardinal, String>> Racines;
  // The roots of all genres are gathered, including those not synchronised, because any of them
  // may overlap the folder about to be cleaned.
  for (const auto& [Genre, Infos] : Configuration->GetGenres()) Racines.emplace_back(Genre, Infos->GetRepertoireRacine());
  for (const auto& [Genre, Infos] : Configuration->GetGenres()) {
    if (!Infos->FOptions.Contient(OGFEX_ASynchroniser) || !Infos->FOptions.Contient(OGFEX_SuppressionFichiersObsoletes))
      continue;
    const String Racine = Infos->GetRepertoireRacine();
    // Never the main root (the rollback copies are there) nor the program's folder, nor a folder
    // holding either.
    if (Racine.empty() || Contient(Racine, Principal) || (!Programme.empty() && Contient(Racine, Programme))) continue;
    // If another genre's root is the same folder, lies inside it or contains it, that genre's
    // files would look undescribed here, so the whole genre is skipped.
    bool Partagee = false;
    for (const auto& [Autre, R] : Racines)
      if (Autre != Genre && Chevauchent(Racine, R)) Partagee = true;
    if (Partagee) continue;

    // The described paths as the system names them below the root.
    std::unordered_set<std::string> Decrits;
    TCardinalDynArray Numeros;
    FTable->NumerosFichiersDeGenre(Genre, Numeros);
    Decrits.reserve(Numeros.size());
    // The set is complete before the walk starts: an article that cannot be read raises while no
    // file under this root has been deleted yet.
    for (const Cardinal N : Numeros) Decrits.insert(detail::CheminSysteme(CleRelative(FTable->Lire(N).CheminRelatif)).native());

    const fs::path Base = detail::CheminSysteme(Racine);
    // The extra 1 is the separator. For the root "/srv/f" the prefix is 7, so "/srv/f/a/b.pdf" is
    // cut to "a/b.pdf", the form kept in Decrits.
    const size_t Prefixe = Base.native().size() + 1;
    std::vector<fs::path> Dossiers;
    std::error_code E;
    // The walk does not enter links to folders, so nothing outside the root is reached through
    // one. A root that cannot be opened sets E and the loop does not run.
    for (fs::recursive_directory_iterator I(Base, E), Fin; !E && I != Fin; I.increment(E)) {
      std::error_code ES;
      const fs::file_status S = I->symlink_status(ES);
      // An entry whose kind is unknown is left in place.
      if (ES) continue;
      if (fs::is_directory(S)) {
        // A folder is listed before what it holds, so reading this list backwards meets the inner
        // folders first. The removal then fails harmlessly on a folder that still has content.
        Dossiers.push_back(I->path());
        continue;
      }
      const std::string& Complet = I->path().native();
      if (Complet.size() <= Prefixe || Decrits.count(Complet.substr(Prefixe))) continue;
      TFile::Delete(detail::DepuisCheminSysteme(I->path()));
    }
    // The deepest folders first: a folder left without anything goes.
    for (auto D = Dossiers.rbegin(); D != Dossiers.rend(); ++D) fs::remove(*D, E);
  }
}

void TServiceCPFichierExterne::SupprimerRollBackInformations() {
  const String Dossier = RepertoireRollBack();
  if (Dossier.empty()) return;
  std::error_code E;
  // Empties the folder but keeps it. A folder that does not exist sets E, and there is nothing to
  // do.
  for (fs::directory_iterator I(detail::CheminSysteme(Dossier), E), Fin; !E && I != Fin; I.increment(E))
    fs::remove_all(I->path(), E);
}

void TServiceCPFichierExterne::RollBack() {
  const String Dossier = RepertoireRollBack();
  if (Dossier.empty()) return;
  std::error_code E;
  for (fs::directory_iterator I(detail::CheminSysteme(Dossier), E), Fin; !E && I != Fin; I.increment(E)) {
    try {
      std::error_code ES;
      // Only plain files are taken as copies: a link could bring in content from elsewhere.
      if (!I->is_regular_file(ES) || I->is_symlink(ES)) continue;
      Cardinal Ident = 0;
      if (!LireIdent(detail::DepuisCheminSysteme(I->path().filename()), Ident)) continue;
      const Cardinal Numero = FTable->NumeroDeIdent(Ident);
      // The ident no longer leads to an article, so there is no path to restore to and the copy is
      // passed over.
      if (Numero == 0) continue;
      TFluxSerialisable Flux;
      {
        TFileStream Copie(detail::DepuisCheminSysteme(I->path()), fmOpenRead | fmShareDenyWrite);
        if (Copie.GetSize() > CTailleMaximale) continue;
        // An empty copy leaves Flux empty, and the file is then restored with zero bytes.
        if (Copie.GetSize() > 0) Flux.CopyFrom(Copie, Copie.GetSize());
      }
      // The path is the article's present one, so the content returns under the name the article
      // holds now. Only the file is written: the article's size and checksum are not changed here.
      const String Chemin = CheminArticle(Numero);
      const TBytes& Octets = Flux.Octets();
      fs::create_directories(detail::CheminSysteme(Chemin).parent_path(), ES);
      EcrireFichierAtomique(Chemin, Octets.data(), Octets.size(), 0640);
    } catch (const std::exception&) {
      // Each copy on its own: the others are still put back.
    }
  }
  // Discards the remaining copies too, including those skipped or not restored, so RollBack can
  // serve only once for a given set.
  SupprimerRollBackInformations();
}

void CopierContenuFichierExterne(IServiceFichierExterne& AService, Cardinal ANumeroFichierExterne, TFluxSerialisable& AStream) {
  TFluxSerialisable* Lu = nullptr;
  AService.GetStreamFichier(ANumeroFichierExterne, Lu);
  // The stream received from the service belongs to this function, and is freed even if the copy
  // raises.
  const std::unique_ptr<TFluxSerialisable> Flux(Lu);
  // Emptied first, so that a service that gives no stream leaves an empty result and not the
  // former content.
  AStream.SetSize(0);
  if (Flux) {
    Flux->SetPosition(0);
    AStream.CopyFrom(*Flux, Flux->GetSize());
  }
  AStream.SetPosition(0);
}

void TServiceCPFichierExterne::GetStreamFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable*& AStream) {
  // Set to null first, so a load that raises does not leave the caller with an old pointer.
  AStream = nullptr;
  std::unique_ptr<TFluxSerialisable> Flux;
  FTable->ChargerFichier(ANumeroFichierExterne, Flux);
  // Ownership passes to the caller, which must free the stream, as CopierContenuFichierExterne
  // does.
  AStream = Flux.release();
}

void TServiceCPFichierExterne::GetStreamFichierServeur(Cardinal ANumeroFichierExterne, TFluxSerialisable*& AStream) {
  GetStreamFichier(ANumeroFichierExterne, AStream);
}

void CopierFichierExterneDansFlux(TBaseXi* ABase, Cardinal ANumeroFichierExterne, TFluxSerialisable& AStream) {
  std::unique_ptr<TFluxSerialisable> Flux;
  // Goes straight to the table, for code that holds a base and no service; the stream is freed on
  // leaving.
  TableDeBase<TXiFichierExterne>(ABase)->ChargerFichier(ANumeroFichierExterne, Flux);
  AStream.SetSize(0);
  Flux->SetPosition(0);
  AStream.CopyFrom(*Flux, Flux->GetSize());
  // Back to the start, so the caller can read at once.
  AStream.SetPosition(0);
}

}  // namespace qv
