#include "services/ConversionsServices.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/base/Classe.h"
#include "core/base/ConversionMemorisee.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "services/SerialisateursArticles.h"
#include "tables/BaseXi.h"
#include "tables/XiCS.h"

namespace qv {

namespace {

QV_RESOURCESTRING(STableAbsente, u"Table absente de la base : %s")

}  // namespace

void DeclarerConversion(TProxyGeneriqueServiceInvocable* AProxy, TGenreConversion AGenre, const String& AMethode,
                        const String& AParametre, TXiClientServeur_* ATable) {
  if (AGenre == TGenreConversion::Enregistrement)
    DeclarerSerialisateurArticle(AProxy, AMethode, AParametre, ATable);
  else
    DeclarerParametreNumeroArticle(AProxy, AMethode, AParametre, ATable);
}

namespace {

// A base's service list is made again at each emptying of its tables, its proxies' conversions
// with it. What DeclarerConversionsService declares on the proxy of one interface for one list
// of conversions, in its order: per conversion, each operation that has the parameter (its name
// and its position in the proxy). A list is kept once every declaration of a first proxy was
// checked on the descriptions that every proxy of the interface builds (none of the operations
// built yet); a later proxy of the interface then gets the article numbers without the checks
// (the same descriptions), the whole articles of a table whose record type is the one checked
// first (TypeArticle) likewise, the others and the operations it has built in full.
struct TDeclarationConversion {
  size_t Conversion;
  Integer Position;
  String Methode;
  String Parametre;
  const TInfoType* TypeArticle = nullptr;  // a whole article's: the record type checked
};
// Lot: the same declarations as the proxy puts them off together (each maker's index that of
// its conversion), for a later proxy that has none of its operations built and whose tables all
// match the checked ones.
struct TConversionsDeclarees {
  std::vector<TConversionParametre> Conversions;
  std::vector<TDeclarationConversion> Declarations;
  TLotDeclarationsDifferees Lot;
  // Per conversion, the record type its declarations checked (nil for none, or article numbers).
  std::vector<const TInfoType*> TypesArticles;
  // Per conversion, its table's class (the same for a list found equal).
  std::vector<const TClasse*> Classes;
};

// AMethode is one of the operations AExclues names ("A, B": the stringified list of a
// conversion's exceptions).
bool OperationExclue(const char16_t* AExclues, const String& AMethode) {
  const StringView Exclues(AExclues);
  for (size_t Debut = 0; Debut < Exclues.size();) {
    size_t Fin = Exclues.find(u',', Debut);
    if (Fin == StringView::npos) Fin = Exclues.size();
    StringView Nom = Exclues.substr(Debut, Fin - Debut);
    while (!Nom.empty() && Nom.front() == u' ') Nom.remove_prefix(1);
    while (!Nom.empty() && Nom.back() == u' ') Nom.remove_suffix(1);
    if (Nom == StringView(AMethode)) return true;
    Debut = Fin + 1;
  }
  return false;
}

bool MemesConversions(const std::vector<TConversionParametre>& AGardees, std::initializer_list<TConversionParametre> AConversions) {
  if (AGardees.size() != AConversions.size()) return false;
  auto C = AConversions.begin();
  for (const TConversionParametre& G : AGardees) {
    // A list given again by the same declaration names its parameters by the same literals, and
    // its tables by the same functions.
    if (G.Genre != C->Genre || (G.Table != C->Table && &G.Table() != &C->Table()) ||
        (G.Parametre != C->Parametre && StringView(G.Parametre) != StringView(C->Parametre)) ||
        (G.Sauf != C->Sauf && StringView(G.Sauf) != StringView(C->Sauf)))
      return false;
    ++C;
  }
  return true;
}

// The declarations kept for the program's life (never freed), by interface.
std::mutex& VerrouConversionsDeclarees() {
  static std::mutex LVerrou;
  return LVerrou;
}
std::unordered_map<const TInfosInterfaceService*, std::vector<std::unique_ptr<TConversionsDeclarees>>>& ConversionsDeclarees() {
  static auto* LDeclarees =
      new std::unordered_map<const TInfosInterfaceService*, std::vector<std::unique_ptr<TConversionsDeclarees>>>();
  return *LDeclarees;
}

const TConversionsDeclarees* ConversionsDeclareesDe(const TInfosInterfaceService& AInterface,
                                                    std::initializer_list<TConversionParametre> AConversions) {
  const std::lock_guard<std::mutex> Verrou(VerrouConversionsDeclarees());
  const auto P = ConversionsDeclarees().find(&AInterface);
  if (P == ConversionsDeclarees().end()) return nullptr;
  for (const auto& Declarees : P->second)
    if (MemesConversions(Declarees->Conversions, AConversions)) return Declarees.get();
  return nullptr;
}

void GarderConversionsDeclarees(const TInfosInterfaceService& AInterface, std::unique_ptr<TConversionsDeclarees> ADeclarees) {
  const std::lock_guard<std::mutex> Verrou(VerrouConversionsDeclarees());
  auto& Listes = ConversionsDeclarees()[&AInterface];
  Listes.push_back(std::move(ADeclarees));
}

// The makers of a batch: what FabriqueNumeroArticle and a whole article's declaration make.
TRef<ISerialisateurParametre> FabriquerNumeroArticle(void* ATable, TListeInfoParametresServiceInvocable&) {
  return TRef<ISerialisateurParametre>(Construire<TSerialisateurNumeroArticle>(true, static_cast<TXiClientServeur_*>(ATable)));
}
TRef<ISerialisateurParametre> FabriquerArticle(void* ATable, TListeInfoParametresServiceInvocable&) {
  return TRef<ISerialisateurParametre>(Construire<TSerialisateurArticle>(true, static_cast<TXiClientServeur_*>(ATable)));
}

// The kept declarations put off together on AAuto, when every table is in ABase and each whole
// article's is of the record type checked first; false, nothing done, otherwise (and when one
// of the operations is built on AAuto).
bool DiffererConversionsEnLot(TProxyAutoServiceInvocable* AAuto, const TConversionsDeclarees& ADeclarees, TBaseXi* ABase,
                              std::initializer_list<TConversionParametre> AConversions) {
  if (!ABase) return false;
  std::vector<TFabriqueLot> Fabriques;
  Fabriques.reserve(AConversions.size());
  size_t I = 0;
  for (const TConversionParametre& C : AConversions) {
    TXiClientServeur_* Table = ABase->ChercherTable(*ADeclarees.Classes[I]);
    if (!Table) return false;
    const bool Enregistrement = C.Genre == TGenreConversion::Enregistrement;
    if (const TInfoType* Type = ADeclarees.TypesArticles[I]; Type && Type != Table->Descripteur().FInfoType) return false;
    Fabriques.push_back({Enregistrement ? &FabriquerArticle : &FabriquerNumeroArticle, Table});
    ++I;
  }
  return AAuto->DiffererLot(ADeclarees.Lot, std::move(Fabriques));
}

}  // namespace

void DeclarerConversionsService(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                                TBaseXi* ABase, std::initializer_list<TConversionParametre> AConversions) {
  // The proxies of a list are of a few classes: the casts are kept per class.
  thread_local TConversionMemorisee<TProxyGeneriqueServiceInvocable> VersGenerique;
  thread_local TConversionMemorisee<TProxyAutoServiceInvocable> VersAuto;
  auto* Proxy = VersGenerique(AListe->GetProxy(AInterface.Guid()).get());
  auto* Auto = VersAuto(Proxy);
  if (Auto && Auto->InfosService() != &AInterface) Auto = nullptr;
  if (const TConversionsDeclarees* Declarees = Auto ? ConversionsDeclareesDe(AInterface, AConversions) : nullptr) {
    if (DiffererConversionsEnLot(Auto, *Declarees, ABase, AConversions)) return;
    // One by one: a table absent raises where it did, the declarations before it made.
    Auto->PrevoirDeclarationsDifferees(Declarees->Declarations.size());
    auto D = Declarees->Declarations.begin();
    size_t I = 0;
    for (const TConversionParametre& C : AConversions) {
      TXiClientServeur_* Table = TableDeBase(ABase, *Declarees->Classes[I]);
      for (; D != Declarees->Declarations.end() && D->Conversion == I; ++D) {
        if (C.Genre != TGenreConversion::Enregistrement) {
          if (Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueNumeroArticle(Table))) continue;
        } else if (D->TypeArticle && D->TypeArticle == Table->Descripteur().FInfoType) {
          if (Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueArticle(Table))) continue;
        }
        DeclarerConversion(Proxy, C.Genre, D->Methode, D->Parametre, Table);
      }
      ++I;
    }
    return;
  }
  // Kept when every operation was still to be built on this proxy.
  auto Nouvelles = Auto ? std::make_unique<TConversionsDeclarees>() : nullptr;
  if (Nouvelles) {
    Nouvelles->Conversions.assign(AConversions.begin(), AConversions.end());
    for (const TConversionParametre& C : AConversions) Nouvelles->Classes.push_back(&C.Table());
  }
  size_t I = 0;
  for (const TConversionParametre& C : AConversions) {
    // "X.Elements" (each element of the array X) and "X.Champ" (a field of the record X) are
    // declared on the operations that have a parameter X.
    const String Nom = C.Parametre;
    const String Parametre = Nom.substr(0, Nom.find(u'.'));
    // A table that the base lacks raises, the interface's proxy absent or not.
    TXiClientServeur_* Table = TableDeBase(ABase, C.Table());
    if (!Proxy) continue;
    for (const Integer N : AInterface.MethodesAvecParametre(Parametre)) {
      const String& Methode = AInterface.Methode(N)->FNom;
      if (*C.Sauf && OperationExclue(C.Sauf, Methode)) continue;
      if (Nouvelles) {
        const Integer Position = Auto->PositionMethode(Methode);
        if (Auto->MethodeConstruite(Position))
          Nouvelles.reset();
        else
          Nouvelles->Declarations.push_back({I, Position, Methode, Nom,
                                             C.Genre == TGenreConversion::Enregistrement ? Table->Descripteur().FInfoType : nullptr});
      }
      DeclarerConversion(Proxy, C.Genre, Methode, Nom, Table);
    }
    ++I;
  }
  if (Nouvelles) {
    Nouvelles->Lot.FDeclarations.reserve(Nouvelles->Declarations.size());
    Nouvelles->TypesArticles.assign(AConversions.size(), nullptr);
    bool EnLot = true;
    for (const TDeclarationConversion& D : Nouvelles->Declarations) {
      Nouvelles->Lot.FDeclarations.push_back({D.Position, static_cast<Integer>(D.Conversion), &D.Parametre});
      // A whole article's declarations of one conversion checked the same table's record type.
      if (AConversions.begin()[D.Conversion].Genre == TGenreConversion::Enregistrement) {
        if (!D.TypeArticle) EnLot = false;
        Nouvelles->TypesArticles[D.Conversion] = D.TypeArticle;
      }
    }
    Auto->PreparerLot(Nouvelles->Lot);
    if (!EnLot) Nouvelles->Lot.FPrepare = false;
    GarderConversionsDeclarees(AInterface, std::move(Nouvelles));
  }
}

TXiClientServeur_* TableDeBase(TBaseXi* ABase, const TClasse& AClasse) {
  TXiClientServeur_* Table = ABase ? ABase->ChercherTable(AClasse) : nullptr;
  if (!Table) throw Exception(Texte(STableAbsente, {AClasse.NomClasse()}));
  return Table;
}

}  // namespace qv
