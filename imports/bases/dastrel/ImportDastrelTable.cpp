/*
 * Merges articles of a teacher-edition base into the served base by running declarative rules, and
 * builds the registry of importers that do it. For one article, the rule importer copies the
 * source record, rewrites its references in served numbers, searches the served table for a
 * counterpart, creates one if the rule provides for it, and records the pair in the shared key
 * translator. Later articles translate their references through those pairs, so a referenced table
 * has to be merged before the tables that point to it. Failures come back as error results, except
 * for the refusals a rule lets through to the caller.
 */
#include "imports/bases/dastrel/ImportDastrelTable.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/serial/Erreur.h"
#include "tables/IndexXi.h"
#include "tables/TableDor.h"

namespace qv {

TRef<IResultat> TImportDastrelTable::SupprimerArticleImportDastrel(TXiClientServeur_*, const void*) { return {}; }

TRef<IResultat> TImportDastrelTable::ImportDepuisDastrel(TXiClientServeur_*, Cardinal, const void*, TTranslateurCle&) {
  return {};
}

// ---------------------------------------------------------------------------------------------
// TImportDastrelRegle

namespace {

// A record-sized buffer of a table.
class TTamponImport {
 public:
  explicit TTamponImport(TXiClientServeur_* AXi) : FXi(AXi), FDonnees(AXi->AllouerBufferTemporaire()) {}
  // The buffer goes back to the table that allocated it, also when an exception leaves the scope.
  ~TTamponImport() { FXi->LibererBufferTemporaire(FDonnees); }
  // A copy would hand the same buffer back twice.
  TTamponImport(const TTamponImport&) = delete;
  TTamponImport& operator=(const TTamponImport&) = delete;
  void* Donnees() const noexcept { return FDonnees; }

 private:
  TXiClientServeur_* FXi;
  void* FDonnees;
};

// Raises on an unknown name, so callers can use the returned field without a null test.
const TInfoChamp* Champ(const TXiClientServeur_* AXi, const String& ANom) {
  const TInfoChamp* C = AXi->GetInfosChamps()->GetInfoChamp(ANom);
  if (!C) throw Exception(Format(u"Champ %s inexistant dans la table %s", {ANom, AXi->ClasseObjet().NomClasse()}));
  return C;
}

// A field held by value in its bytes.
bool EstScalaire(const TInfoChamp* C) {
  switch (C->FTypeKind) {
    case TGenreType::tkInteger:
    case TGenreType::tkChar:
    case TGenreType::tkEnumeration:
    case TGenreType::tkFloat:
    case TGenreType::tkInt64:
      // A field without a size is refused, since callers copy or test exactly FSize bytes.
      return C->FSize > 0;
    default:
      return false;
  }
}

}  // namespace

// Equal only if every field matches; the first difference ends the comparison. Texts ignore case
// and accents, while other types must have identical contents. An empty field list would match any
// article, which is why the caller skips empty keys.
bool TImportDastrelRegle::ClesEgales(const std::vector<const TInfoChamp*>& AChamps, const void* ARecord, const void* AArticle) {
  for (const TInfoChamp* C : AChamps) {
    if (C->FTypeKind == TGenreType::tkUString) {
      if (ChainesDifferentesSansCasseNiAccents(*static_cast<const String*>(C->Valeur(ARecord)),
                                               *static_cast<const String*>(C->Valeur(AArticle))))
        return false;
    } else if (!ContenusIdentiques(C->Valeur(ARecord), C->Valeur(AArticle), C->FTypeInfo)) {
      return false;
    }
  }
  return true;
}

Cardinal TImportDastrelRegle::ChercherParCle(const std::vector<const TInfoChamp*>& AChamps, const void* ARecordTraduit) const {
  // The index whose leading key fields are the rule's (a unique one preferred).
  TIndexComparaison_* LIndex = nullptr;
  for (THookXi* H : FNetXiDest->Hooks()) {
    auto* I = dynamic_cast<TIndexComparaison_*>(H);
    // The size test must come first: is_permutation below reads as many index fields as the key
    // has, and would run past the end of a shorter index.
    if (!I || I->Filtre() || I->ChampsCle().size() < AChamps.size()) continue;
    // The order of the fields is free within the leading positions: a rule key (A, B) accepts an
    // index on (B, A, C) but not one on (A, C, B).
    if (!std::is_permutation(AChamps.begin(), AChamps.end(), I->ChampsCle().begin())) continue;
    // The first suitable index is kept until a unique one turns up; a later unique index does not
    // replace a unique one.
    if (!LIndex || (!LIndex->EstUnique() && I->EstUnique())) LIndex = I;
  }
  if (LIndex) {
    // The key's texts trimmed and reduced as the table's own text searches reduce theirs, so
    // that the lookup starts where an equal text stands.
    TTamponImport LCle(FNetXiDest);
    // Values are placed by field and not by position, so the index may order them differently from
    // the rule. Fields outside the key are left as allocated and the search is limited to the
    // key's length.
    for (const TInfoChamp* C : AChamps) {
      if (C->FTypeKind == TGenreType::tkUString)
        *static_cast<String*>(C->Valeur(LCle.Donnees())) = NomReduit(Trim(*static_cast<const String*>(C->Valeur(ARecordTraduit))));
      else if (EstScalaire(C))
        std::memcpy(C->Valeur(LCle.Donnees()), C->Valeur(ARecordTraduit), static_cast<size_t>(C->FSize));
      else
        throw Exception(Format(u"Champ %s : clé non gérée", {C->FNomChamp}));
    }
    TypeParcoursXi P;
    P.InitialiserSurCle(LIndex, LCle.Donnees(), static_cast<Integer>(AChamps.size()));
    if (!P.Suivant()) return 0;
    // The walk gives the article standing at the key's place, which may merely be the next one in
    // order, hence the comparison with the unreduced record before its number is accepted.
    const void* LArticle = FNetXiDest->ContenuArticle(FNetXiDest->GetArticle(P.FNumero, gaException));
    return ClesEgales(AChamps, ARecordTraduit, LArticle) ? P.FNumero : 0;
  }
  // Without a usable index the whole table is read, and the first equal article in list order
  // wins.
  for (Cardinal N : FNetXiDest->ListeNumeros())
    if (ClesEgales(AChamps, ARecordTraduit, FNetXiDest->ContenuArticle(FNetXiDest->GetArticle(N, gaException)))) return N;
  return 0;
}

Cardinal TImportDastrelRegle::ChercherContrepartie(const void* ARecordTraduit) const {
  // A non-zero origin decides alone: with origin 3, the first served article of origin 3 is
  // returned, or 0, and the natural keys are not tried. Origin 0 goes on to the keys.
  if (!FRegle.FChampOrigine.empty()) {
    const TInfoChamp* LOrigine = Champ(FNetXiDest, FRegle.FChampOrigine);
    const Byte LValeur = *static_cast<const Byte*>(LOrigine->Valeur(ARecordTraduit));
    if (LValeur != 0) {
      for (Cardinal N : FNetXiDest->ListeNumeros())
        if (*static_cast<const Byte*>(LOrigine->Valeur(FNetXiDest->ContenuArticle(FNetXiDest->GetArticle(N, gaException)))) ==
            LValeur)
          return N;
      return 0;
    }
  }
  // The names are resolved once, at the first search that needs them, then kept for the importer's
  // life. The natural key is stored at position 0 even when the rule declares none, so the list is
  // no longer empty afterwards.
  if (FCles.empty()) {
    auto Champs = [this](const std::vector<String>& ANoms) {
      std::vector<const TInfoChamp*> R;
      for (const String& N : ANoms) R.push_back(Champ(FNetXiDest, N));
      return R;
    };
    FCles.push_back(Champs(FRegle.FChampsCle));
    for (const std::vector<String>& K : FRegle.FAutresCles) FCles.push_back(Champs(K));
  }
  Cardinal LTrouve = 0;
  for (size_t K = 0; K < FCles.size() && LTrouve == 0; ++K) {
    const std::vector<const TInfoChamp*>& LCle = FCles[K];
    if (LCle.empty()) continue;
    // Only the alternative keys (K > 0) are left out when blank, otherwise every article lacking
    // those values would match the first served one that lacks them too. A key of a blank text and
    // a 0 is skipped; a blank text with a 5 is searched.
    if (K > 0 && std::all_of(LCle.begin(), LCle.end(), [&](const TInfoChamp* C) {
          if (C->FTypeKind == TGenreType::tkUString) return Trim(*static_cast<const String*>(C->Valeur(ARecordTraduit))).empty();
          const auto* O = static_cast<const std::byte*>(C->Valeur(ARecordTraduit));
          return EstScalaire(C) && std::all_of(O, O + C->FSize, [](std::byte B) { return B == std::byte{0}; });
        }))
      continue;
    LTrouve = ChercherParCle(LCle, ARecordTraduit);
  }
  // Last resort. The ident is the one read from the source record, as idents are not translated
  // unless the rule lists that field as a reference.
  if (LTrouve == 0 && FRegle.FMemeIdent && FNetXiDest->ChampIdent())
    LTrouve = FNetXiDest->NumeroDeIdent(*static_cast<const Cardinal*>(FNetXiDest->ChampIdent()->Valeur(ARecordTraduit)));
  return LTrouve;
}

TRef<IResultat> TImportDastrelRegle::ImportDepuisDastrel(TXiClientServeur_* ANetXiSource, Cardinal ANumeroArticleSource,
                                                         const void*, TTranslateurCle& ATranslateur) {
  TRef<IResultat> LResultat;
  try {
    // Both tables must share one record type, because the fields of the served table are used
    // below to read and write a buffer filled by the source table.
    if (!ANetXiSource || ANetXiSource->Descripteur().FInfoType != FNetXiDest->Descripteur().FInfoType)
      throw Exception(Format(u"Table source incompatible avec la table %s", {GetXiClassName()}));
    TTamponImport LRecord(ANetXiSource);
    if (!ANetXiSource->LireArticle(ANumeroArticleSource, LRecord.Donnees()))
      throw Exception(Format(u"Table source : article numéro %d inexistant", {ANumeroArticleSource}));
    // References are rewritten in place before the search, since key fields may themselves be
    // references and must be compared in served numbers. With the pair 12 to 40 known, a field
    // holding 12 becomes 40; without it, 0.
    for (const TReferenceImportDastrel& R : FRegle.FReferences) {
      auto* LValeur = static_cast<Cardinal*>(Champ(FNetXiDest, R.FChamp)->Valeur(LRecord.Donnees()));
      const TClasse* LClasse = R.FClasse;
      if (!R.FChampGenre.empty()) {
        const Byte LGenre = *static_cast<const Byte*>(Champ(FNetXiDest, R.FChampGenre)->Valeur(LRecord.Donnees()));
        // The genre replaces any fixed class; a value absent from the list leaves no class, hence
        // a 0 reference.
        LClasse = nullptr;
        for (const auto& [G, C] : R.FClassesParGenre)
          if (G == LGenre) LClasse = C;
      }
      Cardinal LDest = 0;
      // Set back to 0 on failure, so that nothing the translator may have left there is used.
      if (*LValeur == 0 || !LClasse || !ATranslateur.Traduire(LClasse->NomClasse(), *LValeur, LDest)) LDest = 0;
      *LValeur = LDest;
    }
    Cardinal LNumero = ChercherContrepartie(LRecord.Donnees());
    // Taken before any creation: a created article does not count as found, so pidSiTrouve records
    // no pair for it and FApresTrouve is not run on it.
    const bool LTrouve = LNumero != 0;
    const bool LIntegre = !FRegle.FChampOrigine.empty() &&
                          *static_cast<const Byte*>(Champ(FNetXiDest, FRegle.FChampOrigine)->Valeur(LRecord.Donnees())) != 0;
    // A built-in article without counterpart is not created, and its number stays 0.
    if (!LTrouve && !LIntegre && FRegle.FCreer) LNumero = FRegle.FCreer(*this, LRecord.Donnees());
    // An exception raised above skips this step, so a failed search or creation records no pair
    // here.
    switch (FRegle.FPaire) {
      case pidToujours:
        ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumeroArticleSource, LNumero);
        break;
      case pidSiTrouve:
        if (LTrouve) ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumeroArticleSource, LNumero);
        break;
      case pidSiPasErreur:
        ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumeroArticleSource, LNumero);
        break;
    }
    // Runs after the pair is recorded: if it raises, the result is an error but the pair remains
    // for later references.
    if (LTrouve && FRegle.FApresTrouve) FRegle.FApresTrouve(*this, LNumero, LRecord.Donnees());
  } catch (const EResultat& E) {
    if (FRegle.FEResultatPasse) throw;
    LResultat = Construire<TErreur>(true, E.Message());
  } catch (const Exception& E) {
    LResultat = Construire<TErreur>(true, E.Message());
  }
  return LResultat;
}

TRef<IResultat> TImportDastrelRegle::SupprimerArticleImportDastrel(TXiClientServeur_* ANetXiSource, const void* AArticleSource) {
  // A rule without deletion, or a null article, gives a nil result and not an error.
  if (!FRegle.FSupprimer || !AArticleSource) return {};
  try {
    return FRegle.FSupprimer(*this, ANetXiSource, AArticleSource);
  } catch (const Exception& E) {
    return TRef<IResultat>(Construire<TErreur>(true, E.Message()));
  }
}

// ---------------------------------------------------------------------------------------------

void TRegistreImportDastrel::Ajouter(std::unique_ptr<TImportDastrelTable> AImportateur) {
  if (!AImportateur || !AImportateur->GetXiObjDest()) return;
  const String LNom = AImportateur->GetXiClassName();
  // The map holds a plain pointer, which stays valid when ownership moves into the list below. A
  // duplicate class raises before the list is touched, and the importer already registered stays
  // in place.
  if (!FParClasse.emplace(LNom, AImportateur.get()).second)
    throw Exception(Format(u"Importateur de la table %s déjà déclaré", {LNom}));
  FImportateurs.push_back(std::move(AImportateur));
}

TImportDastrelTable* TRegistreImportDastrel::Trouver(const String& ANomClasse) const {
  const auto I = FParClasse.find(ANomClasse);
  return I == FParClasse.end() ? nullptr : I->second;
}

void DeclarerImportateursDastrel(TRegistreImportDastrel& ARegistre, TBaseXi* ABase, TComparateurBasesImportDastrel* AComparateurs) {
  std::vector<TRegleImportDastrel> LRegles = ReglesImportDastrelReferentiels();
  for (TRegleImportDastrel& R : ReglesImportDastrelCreations()) LRegles.push_back(std::move(R));
  for (TRegleImportDastrel& R : ReglesImportDastrelPersonnes()) LRegles.push_back(std::move(R));
  for (TRegleImportDastrel& R : ReglesImportDastrelEnseignant()) LRegles.push_back(std::move(R));
  // Every importer, the rules' and those of their own class, in the order of the tables' names.
  std::vector<TFabriqueImportDastrel> LFabriques;
  for (TRegleImportDastrel& R : LRegles) {
    // Read before the rule is moved away on the next line.
    const TClasse* LTable = R.FTable;
    auto LRegle = std::make_shared<TRegleImportDastrel>(std::move(R));
    // The closure shares the rule by pointer, so copying the factory does not duplicate it.
    // Calling the factory moves the rule out, so each of these factories can serve only once.
    LFabriques.push_back({LTable, [LRegle](TXiClientServeur_* AXiDest, TBaseXi* ABase, TComparateurBasesImportDastrel* AComparateurs) {
                            return std::unique_ptr<TImportDastrelTable>(
                                std::make_unique<TImportDastrelRegle>(std::move(*LRegle), AXiDest, ABase, AComparateurs));
                          }});
  }
  for (TFabriqueImportDastrel& F : ImportateursDastrelNotation()) LFabriques.push_back(std::move(F));
  std::stable_sort(LFabriques.begin(), LFabriques.end(), [](const TFabriqueImportDastrel& A, const TFabriqueImportDastrel& B) {
    return A.FTable->NomClasse() < B.FTable->NomClasse();
  });
  for (TFabriqueImportDastrel& F : LFabriques) {
    TXiClientServeur_* LTable = ABase->GetTable(*F.FTable);
    // A table that the served base does not have gets no importer, and its factory is not called.
    if (!LTable) continue;
    ARegistre.Ajouter(F.FCreer(LTable, ABase, AComparateurs));
  }
}

}  // namespace qv
