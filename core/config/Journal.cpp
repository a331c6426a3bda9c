/*
 * Queues journal lines in memory and has one background thread write them to dated files, or
 * writes them at once when that thread is not running. A line gets its file name when it is made,
 * goes through Deposer into the shared queue, and reaches EcrireLot grouped with its neighbours
 * for the same file. One mutex covers the queue and its counters, while each journal's own lock
 * covers its open file. Closing or deleting a file drains the queue before taking that file lock,
 * because the writer needs the lock to finish.
 */
#include "core/config/Journal.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {

std::vector<TCustomJournal*>& Registre() {
  static std::vector<TCustomJournal*> R;
  return R;
}

// Pads on the left with zeros: 7 on 2 digits gives "07". A longer number is kept whole.
String ChiffresJournal(Integer AValeur, size_t ALongueur) {
  String S = IntToStr(AValeur);
  while (S.size() < ALongueur) S.insert(S.begin(), u'0');
  return S;
}

// The entry itself, never what a link points to.
bool EstFichierOrdinaire(const String& AChemin, std::uintmax_t* ATaille = nullptr) {
  std::error_code E;
  const auto Chemin = detail::CheminSysteme(AChemin);
  // symlink_status describes the link itself, so a link to a regular file is refused here.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(Chemin, E))) return false;
  if (ATaille) {
    *ATaille = std::filesystem::file_size(Chemin, E);
    if (E) *ATaille = 0;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The journals' writer

class TEcrivainJournaux {
 public:
  // Never freed: a journal still alive at the program's end may call it from its destructor.
  static TEcrivainJournaux& Instance() {
    static TEcrivainJournaux* E = new TEcrivainJournaux;
    return *E;
  }

  void Demarrer() {
    std::lock_guard C(FVerrouCycle);
    std::lock_guard V(FVerrou);
    if (FUtilisateurs++ > 0) return;
    FEnMarche = true;
    FArret = false;
    // The new thread first waits for FVerrou, held here, so FIdFil is set before the loop can run.
    FFil = std::thread([this] { Boucle(); });
    FIdFil = FFil.get_id();
  }

  void Arreter() {
    // Held until the thread has ended: a start waits for the end of the stop.
    std::lock_guard C(FVerrouCycle);
    std::unique_lock V(FVerrou);
    // Just the last user's stop goes further; a stop without a matching start does nothing.
    if (FUtilisateurs == 0 || --FUtilisateurs > 0) return;
    FArret = true;
    FReveilEcrivain.notify_one();
    // Released before the join: the loop needs this lock to empty the queue and end.
    V.unlock();
    FFil.join();
  }

  // False when the writer does not run: the caller writes itself.
  bool Deposer(TCustomJournal* AJournal, TEcritureJournal& AEcriture) {
    // An estimate of the memory held, at 2 bytes a character: a 60-character path and a
    // 100-character text count 320 bytes plus the size of the queue entry.
    const size_t Taille = sizeof(TEnAttente) + AEcriture.Fichier.size() * 2 + AEcriture.Texte.size() * 2 +
                          (AEcriture.Composition ? AEcriture.Composition->Taille() : 0);
    std::lock_guard V(FVerrou);
    // AEcriture has not been moved from at this point, so the caller can still write it. During a
    // stop the flag stays true until the queue is empty, so late lines are still accepted and
    // written.
    if (!FEnMarche) return false;
    if (FOctets + Taille > COctetsMax) {
      // The answer is true although the line is lost: false would make the caller write it itself,
      // ahead of lines still queued.
      AJournal->FEcrituresPerdues.fetch_add(1, std::memory_order_relaxed);
      return true;
    }
    FFile.push_back({AJournal, std::move(AEcriture)});
    FOctets += Taille;
    ++FDeposees;
    // No signal is needed while the writer is busy, as it tests the queue again under the lock
    // before it sleeps.
    if (FEnAttente) FReveilEcrivain.notify_one();
    return true;
  }

  void Vidanger() {
    std::unique_lock V(FVerrou);
    // The writer's own thread must not wait here, since it would be waiting for itself.
    if (!FEnMarche || std::this_thread::get_id() == FIdFil) return;
    // The target is fixed on entry, so lines queued later do not move it: with 10 queued and 7
    // written, the wait is for the count to reach 10. Lost lines are not in FDeposees and so
    // cannot block it.
    const uint64_t Cible = FDeposees;
    ++FVidanges;
    FReveilEcrivain.notify_one();
    FFinLot.wait(V, [&] { return FTraitees >= Cible || !FEnMarche; });
    --FVidanges;
  }

 private:
  struct TEnAttente {
    TCustomJournal* Journal;
    TEcritureJournal Ecriture;
  };
  // What the queue may hold: a few seconds of a busy server's journals.
  static constexpr size_t COctetsMax = size_t(64) << 20;
  // How long the writer lets lines gather before writing them, unless someone waits.
  static constexpr std::chrono::milliseconds CRegroupement{2};

  void Boucle() {
    std::vector<TEnAttente> Lot;
    std::unique_lock V(FVerrou);
    for (;;) {
      FEnAttente = true;
      FReveilEcrivain.wait(V, [&] { return !FFile.empty() || FArret; });
      // From here to the swap, a deposit wakes nobody: only a drain or the stop cuts the pause.
      FEnAttente = false;
      // The queue can be empty here just when a stop woke the wait; a stop with lines still queued
      // makes another round first.
      if (FFile.empty()) break;
      FReveilEcrivain.wait_for(V, CRegroupement, [&] { return FArret || FVidanges > 0; });
      // Lot is empty at this point, so the queue takes over its storage, and callers can go on
      // queuing while the batch is written without the lock.
      Lot.swap(FFile);
      FOctets = 0;
      V.unlock();
      Ecrire(Lot);
      const size_t N = Lot.size();
      Lot.clear();
      V.lock();
      // Counted after the writing, whether it succeeded or not, so a drain returns even when lines
      // could not be written.
      FTraitees += N;
      FFinLot.notify_all();
    }
    // Nothing queued is left: the next writes are the callers' own.
    FEnMarche = false;
    FIdFil = {};
    FFinLot.notify_all();
  }

  // Each journal's writes in their order (those of different journals need none), each run of
  // one file and one kind in one call.
  static void Ecrire(std::vector<TEnAttente>& ALot) {
    // The stable sort keeps each journal's own order: A1, B1, A2 becomes A1, A2, B1, and A's two
    // lines can then share a write.
    std::stable_sort(ALot.begin(), ALot.end(), [](const TEnAttente& A, const TEnAttente& B) {
      return std::less<TCustomJournal*>()(A.Journal, B.Journal);
    });
    std::vector<TEcritureJournal> Suite;
    for (size_t I = 0; I < ALot.size();) {
      TCustomJournal* J = ALot[I].Journal;
      const TEcritureJournal& Premiere = ALot[I].Ecriture;
      size_t Fin = I + 1;
      while (Fin < ALot.size() && ALot[Fin].Journal == J && ALot[Fin].Ecriture.AvantPied == Premiere.AvantPied &&
             ALot[Fin].Ecriture.Fichier == Premiere.Fichier)
        ++Fin;
      Suite.clear();
      for (size_t K = I; K < Fin; ++K) Suite.push_back(std::move(ALot[K].Ecriture));
      try {
        // FVerrou is not held here, so a slow disk delays neither the callers nor the other
        // journals' queuing.
        std::lock_guard F(J->FVerrouFichier);
        J->EcrireLot(Suite.data(), Suite.data() + Suite.size());
      } catch (...) {  // NOLINT: a line that cannot be written is lost, the next ones are tried
      }
      I = Fin;
    }
  }

  // Taken before FVerrou, and held across the join, to keep starts and stops one after the other.
  std::mutex FVerrouCycle;
  std::mutex FVerrou;
  std::condition_variable FReveilEcrivain;
  std::condition_variable FFinLot;
  std::vector<TEnAttente> FFile;
  size_t FOctets = 0;
  // Running totals that are not reset between runs; a drain compares the two.
  uint64_t FDeposees = 0;
  uint64_t FTraitees = 0;
  // Number of threads waiting in Vidanger; above zero, it cuts short the writer's gathering pause.
  int FVidanges = 0;
  int FUtilisateurs = 0;
  bool FEnMarche = false;
  bool FArret = false;
  bool FEnAttente = false;
  std::thread FFil;
  std::thread::id FIdFil;
};

void TCustomJournal::DemarrerEcrivain() { TEcrivainJournaux::Instance().Demarrer(); }
void TCustomJournal::ArreterEcrivain() { TEcrivainJournaux::Instance().Arreter(); }
void TCustomJournal::Vidanger() { TEcrivainJournaux::Instance().Vidanger(); }

String DateJournal(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  return ChiffresJournal(A, 4) + u"-" + ChiffresJournal(M, 2) + u"-" + ChiffresJournal(J, 2);
}

// Checks the shape alone, not the ranges: "2024-13" passes with AMois. Index 7 is a dash in the
// long form and lies past the end of the short one.
bool EstDateJournal(StringView ATexte, bool AMois) {
  if (ATexte.size() != (AMois ? 7u : 10u)) return false;
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const bool Tiret = I == 4 || I == 7;
    if (Tiret ? ATexte[I] != u'-' : !EstChiffre(ATexte[I])) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// TCustomJournal

TCustomJournal::TCustomJournal(String ANom, String AModeleChemin, Boolean AActif, Integer ATailleMaxMo,
                               Boolean AAdministrable)
    : TObjetInterfacable(false),
      FNom(std::move(ANom)),
      FModeleChemin(std::move(AModeleChemin)),
      FActif(AActif),
      FTailleMaxMo(ATailleMaxMo),
      FAdministrable(AAdministrable) {
  Registre().push_back(this);
}

TCustomJournal::~TCustomJournal() {
  // The queue holds bare pointers to journals, so this one's lines must be written before it goes
  // away.
  Vidanger();
  auto& R = Registre();
  R.erase(std::remove(R.begin(), R.end(), this), R.end());
}

String TCustomJournal::GetRepertoire() const { return ExtractFilePath(FModeleChemin); }
String TCustomJournal::GetExtension() const { return ExtractFileExt(FModeleChemin); }

String TCustomJournal::GetCheminFichier(const String& APrefixe) { return GetRepertoire() + APrefixe + GetExtension(); }

bool TCustomJournal::EstPrefixeDuJournal(StringView APrefixe) {
  const String Prefixe = PrefixeFichier();
  return APrefixe.size() > Prefixe.size() && APrefixe.substr(0, Prefixe.size()) == Prefixe &&
         (EstDateJournal(APrefixe.substr(Prefixe.size())) || EstDateJournal(APrefixe.substr(Prefixe.size()), true));
}

bool TCustomJournal::EstFichierDuJournal(const String& ANom) {
  const String Extension = GetExtension();
  // A name made of the extension alone, such as ".log", has no prefix and is refused.
  if (ANom.size() <= Extension.size() || StringView(ANom).substr(ANom.size() - Extension.size()) != Extension) return false;
  return EstPrefixeDuJournal(StringView(ANom).substr(0, ANom.size() - Extension.size())) &&
         EstFichierOrdinaire(GetRepertoire() + ANom);
}

TStringDynArray TCustomJournal::GetListeFichiers() {
  Vidanger();
  return ListerFichiers();
}

TStringDynArray TCustomJournal::ListerFichiers() {
  TStringDynArray Noms;
  std::error_code E;
  for (std::filesystem::directory_iterator I(detail::CheminSysteme(GetRepertoire()), E), Fin; !E && I != Fin; I.increment(E)) {
    const String Nom = detail::DepuisCheminSysteme(I->path().filename());
    if (EstFichierDuJournal(Nom)) Noms.push_back(Nom);
  }
  // With the year first and zero-padded fields, name order is date order, which lets Purger delete
  // from the front.
  std::sort(Noms.begin(), Noms.end());
  Noms.erase(std::unique(Noms.begin(), Noms.end()), Noms.end());
  return Noms;
}

bool TCustomJournal::Purger() {
  bool Supprime = false;
  try {
    const Integer TailleMaxMo = FTailleMaxMo.load();
    if (TailleMaxMo <= 0) return false;
    // On 64 bits: every limit the setting can hold is usable.
    const std::uintmax_t Limite = static_cast<std::uintmax_t>(TailleMaxMo) * 1048576u;
    const TStringDynArray Fichiers = ListerFichiers();
    std::vector<std::uintmax_t> Tailles(Fichiers.size(), 0);
    std::uintmax_t Total = 0;
    for (size_t I = 0; I < Fichiers.size(); ++I)
      if (EstFichierOrdinaire(GetRepertoire() + Fichiers[I], &Tailles[I])) Total += Tailles[I];
    // With a limit of 5 MiB and files of 3, 2 and 1 MiB from oldest to newest, the total of 6
    // exceeds it: the 3 MiB file goes, and the loop stops at 3. A file that cannot be removed
    // stays in the total and the next one is tried.
    for (size_t I = 0; I < Fichiers.size() && Total > Limite; ++I) {
      std::error_code E;
      if (std::filesystem::remove(detail::CheminSysteme(GetRepertoire() + Fichiers[I]), E) && !E) {
        Total -= Tailles[I];
        Supprime = true;
      }
    }
  } catch (...) {
  }
  return Supprime;
}

TFormateurTexte& TCustomJournal::GetFormateur() { return FormateurDe(GetFichierCourant()); }

TFormateurTexte& TCustomJournal::FormateurDe(const String& AFichier) {
  if (!FCache) FCache = std::make_unique<TCacheFormateurFichierTexte>(GetEntete());
  // The file open stays the journal's until another name comes: its folder and its existence
  // are checked once.
  if (FCache->GetNomFichier() != AFichier) {
    std::error_code E;
    std::filesystem::create_directories(detail::CheminSysteme(ExtractFilePath(AFichier)), E);
    // The purge runs before the new file exists and not again while that file grows, so the folder
    // can pass the limit until the next file is begun.
    if (!std::filesystem::exists(detail::CheminSysteme(AFichier), E)) Purger();
  }
  return FCache->GetFormateur(AFichier);
}

// The file name is fixed now, not at writing time, so a line queued just before midnight still
// goes to that day's file.
void TCustomJournal::EcrireLigne(const String& ATexte) { Deposer({GetFichierCourant(), ATexte, nullptr, false}); }

void TCustomJournal::Deposer(TEcritureJournal AEcriture) {
  if (TEcrivainJournaux::Instance().Deposer(this, AEcriture)) return;
  try {
    std::lock_guard F(FVerrouFichier);
    EcrireLot(&AEcriture, &AEcriture + 1);
  } catch (...) {  // NOLINT: a line that cannot be written is lost
  }
}

size_t TCustomJournal::TailleTexte(const TEcritureJournal* ADebut, const TEcritureJournal* AFin) {
  size_t N = 0;
  for (const TEcritureJournal* E = ADebut; E != AFin; ++E) N += E->Texte.size() + 2 + (E->Composition ? E->Composition->Taille() : 0);
  return N;
}

void TCustomJournal::EcrireLot(TEcritureJournal* ADebut, TEcritureJournal* AFin) {
  // The first write's file name serves for the whole run, so the caller must pass writes for one
  // file.
  TFormateurTexte& F = FormateurDe(ADebut->Fichier);
  if (AFin - ADebut == 1 && !ADebut->Composition) {
    F.EcrireChaine(ADebut->Texte);
    return;
  }
  // The lines of the run as one text: the same bytes as a write each, in one system call.
  const bool Ensemble = F.GetNiveauIndentation() == 0;
  String Texte;
  if (Ensemble) Texte.reserve(TailleTexte(ADebut, AFin));
  for (TEcritureJournal* E = ADebut; E != AFin; ++E) {
    if (!Ensemble) Texte.clear();
    else if (E != ADebut) Texte += u"\r\n";
    Texte += E->Texte;
    if (E->Composition) E->Composition->Composer(Texte);
    if (!Ensemble) F.EcrireChaine(Texte);
  }
  if (Ensemble) F.EcrireChaine(Texte);
}

void TCustomJournal::FermerFichier() {
  // Must come before the lock: the writer takes FVerrouFichier for each run, so draining with it
  // held would wait forever.
  Vidanger();
  std::lock_guard F(FVerrouFichier);
  FCache.reset();
}

void TCustomJournal::JournaliserSiActif(const String& ATexte) {
  if (FActif) Journaliser(ATexte);
}

void TCustomJournal::SupprimerFichier(const String& APrefixe) {
  try {
    Vidanger();
    const String Nom = APrefixe + GetExtension();
    // The prefix must have the journal's date form, so one that carries a folder path or names
    // another file ends here.
    if (!EstFichierDuJournal(Nom)) return;
    const String Chemin = GetCheminFichier(APrefixe);
    std::lock_guard F(FVerrouFichier);
    // Closing the open file makes the next write check and open the path again, instead of going
    // on with the deleted file.
    if (FCache && detail::MemeNomSansCasse(FCache->GetNomFichier(), Chemin)) FCache.reset();
    std::error_code E;
    std::filesystem::remove(detail::CheminSysteme(Chemin), E);
  } catch (...) {
  }
}

TCustomJournal* TCustomJournal::TrouverJournal(StringView ANom) {
  for (TCustomJournal* J : Registre())
    if (J->FNom == ANom) return J;
  return nullptr;
}

void TCustomJournal::JournaliserParNom(StringView ANom, const String& ATexte) {
  if (TCustomJournal* J = TrouverJournal(ANom)) J->JournaliserSiActif(ATexte);
}

// ---------------------------------------------------------------------------------------------
// TJournalHttpPeriodiqueSimple

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(String ANom, String AModeleChemin, Boolean AQuotidien,
                                                           Boolean AHorodater, Boolean AAnnoncerActivation,
                                                           Integer ATailleMaxMo, Boolean AAdministrable)
    : TCustomJournal(std::move(ANom), std::move(AModeleChemin), false, ATailleMaxMo, AAdministrable),
      FQuotidien(AQuotidien),
      FHorodater(AHorodater),
      FAnnoncerActivation(AAnnoncerActivation) {}

String TJournalHttpPeriodiqueSimple::GetFichierCourant() {
  const String Date = DateJournal(Now());
  // For 15 March 2024 the name is "2024-03-15" for a daily journal and "2024-03" for a monthly
  // one.
  return GetCheminFichier(FQuotidien ? Date : Date.substr(0, 7));
}

bool TJournalHttpPeriodiqueSimple::EstPrefixeDuJournal(StringView APrefixe) {
  return EstDateJournal(APrefixe, !FQuotidien);
}

void TJournalHttpPeriodiqueSimple::Journaliser(const String& ATexte) {
  try {
    if (!FHorodater) {
      EcrireLigne(ATexte);
      return;
    }
    Word A, Mo, J, H, Mi, S, Ms;
    DecodeDateTime(Now(), A, Mo, J, H, Mi, S, Ms);
    // Gives for example "05/03/2024 09:07:02:045 : text". The time is that of the call, even when
    // the line is written later.
    EcrireLigne(ChiffresJournal(J, 2) + u"/" + ChiffresJournal(Mo, 2) + u"/" + ChiffresJournal(A, 4) + u" " + ChiffresJournal(H, 2) + u":" +
                ChiffresJournal(Mi, 2) + u":" + ChiffresJournal(S, 2) + u":" + ChiffresJournal(Ms, 3) + u" : " + ATexte);
  } catch (...) {
  }
}

void TJournalHttpPeriodiqueSimple::SetActif(Boolean AActif) {
  // Compared before the flag is updated; setting the same state again announces nothing.
  const bool Change = AActif != GetActif();
  TCustomJournal::SetActif(AActif);
  if (FAnnoncerActivation && Change) Journaliser(AActif ? u"Trace activée" : u"Trace désactivée");
}

std::unique_ptr<TJournalHttpPeriodiqueSimple> CreerJournalSaisieHttp(const String& ARepertoireDonnees) {
  auto J = std::make_unique<TJournalHttpPeriodiqueSimple>(
      u"SaisieHttp", IncludeTrailingPathDelimiter(ARepertoireDonnees) + u"Journaux/ServeurHttp/SaisieHttp/.log", true,
      true, true, 5, true);
  // The constructor leaves the journal off, so this call is a real change and writes the
  // announcement.
  J->SetActif(true);
  return J;
}

}  // namespace qv
