#include "core/config/Journal.h"

#include <algorithm>
#include <filesystem>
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

String ChiffresJournal(Integer AValeur, size_t ALongueur) {
  String S = IntToStr(AValeur);
  while (S.size() < ALongueur) S.insert(S.begin(), u'0');
  return S;
}

// The entry itself, never what a link points to.
bool EstFichierOrdinaire(const String& AChemin, std::uintmax_t* ATaille = nullptr) {
  std::error_code E;
  const auto Chemin = detail::CheminSysteme(AChemin);
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(Chemin, E))) return false;
  if (ATaille) {
    *ATaille = std::filesystem::file_size(Chemin, E);
    if (E) *ATaille = 0;
  }
  return true;
}

}  // namespace

String DateJournal(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  return ChiffresJournal(A, 4) + u"-" + ChiffresJournal(M, 2) + u"-" + ChiffresJournal(J, 2);
}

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
  if (ANom.size() <= Extension.size() || StringView(ANom).substr(ANom.size() - Extension.size()) != Extension) return false;
  return EstPrefixeDuJournal(StringView(ANom).substr(0, ANom.size() - Extension.size())) &&
         EstFichierOrdinaire(GetRepertoire() + ANom);
}

TStringDynArray TCustomJournal::GetListeFichiers() {
  TStringDynArray Noms;
  std::error_code E;
  for (std::filesystem::directory_iterator I(detail::CheminSysteme(GetRepertoire()), E), Fin; !E && I != Fin; I.increment(E)) {
    const String Nom = detail::DepuisCheminSysteme(I->path().filename());
    if (EstFichierDuJournal(Nom)) Noms.push_back(Nom);
  }
  std::sort(Noms.begin(), Noms.end());
  Noms.erase(std::unique(Noms.begin(), Noms.end()), Noms.end());
  return Noms;
}

bool TCustomJournal::Purger() {
  bool Supprime = false;
  try {
    if (FTailleMaxMo <= 0) return false;
    // On 64 bits: every limit the setting can hold is usable.
    const std::uintmax_t Limite = static_cast<std::uintmax_t>(FTailleMaxMo) * 1048576u;
    const TStringDynArray Fichiers = GetListeFichiers();
    std::vector<std::uintmax_t> Tailles(Fichiers.size(), 0);
    std::uintmax_t Total = 0;
    for (size_t I = 0; I < Fichiers.size(); ++I)
      if (EstFichierOrdinaire(GetRepertoire() + Fichiers[I], &Tailles[I])) Total += Tailles[I];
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

TFormateurTexte& TCustomJournal::GetFormateur() {
  if (!FCache) FCache = std::make_unique<TCacheFormateurFichierTexte>(GetEntete());
  const String Courant = GetFichierCourant();
  std::error_code E;
  std::filesystem::create_directories(detail::CheminSysteme(ExtractFilePath(Courant)), E);
  if (!std::filesystem::exists(detail::CheminSysteme(Courant), E)) Purger();
  return FCache->GetFormateur(Courant);
}

void TCustomJournal::EcrireLigne(const String& ATexte) { GetFormateur().EcrireChaine(ATexte); }

void TCustomJournal::JournaliserSiActif(const String& ATexte) {
  if (FActif) Journaliser(ATexte);
}

void TCustomJournal::SupprimerFichier(const String& APrefixe) {
  try {
    const String Nom = APrefixe + GetExtension();
    if (!EstFichierDuJournal(Nom)) return;
    const String Chemin = GetCheminFichier(APrefixe);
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
    EcrireLigne(ChiffresJournal(J, 2) + u"/" + ChiffresJournal(Mo, 2) + u"/" + ChiffresJournal(A, 4) + u" " + ChiffresJournal(H, 2) + u":" +
                ChiffresJournal(Mi, 2) + u":" + ChiffresJournal(S, 2) + u":" + ChiffresJournal(Ms, 3) + u" : " + ATexte);
  } catch (...) {
  }
}

void TJournalHttpPeriodiqueSimple::SetActif(Boolean AActif) {
  const bool Change = AActif != GetActif();
  TCustomJournal::SetActif(AActif);
  if (FAnnoncerActivation && Change) Journaliser(AActif ? u"Trace activée" : u"Trace désactivée");
}

std::unique_ptr<TJournalHttpPeriodiqueSimple> CreerJournalSaisieHttp(const String& ARepertoireDonnees) {
  auto J = std::make_unique<TJournalHttpPeriodiqueSimple>(
      u"SaisieHttp", IncludeTrailingPathDelimiter(ARepertoireDonnees) + u"Journaux/ServeurHttp/SaisieHttp/.log", true,
      true, true, 5, true);
  J->SetActif(true);
  return J;
}

}  // namespace qv
