// Routes from (request kind, URL) to request handlers: per kind, exact URLs (sorted, found by
// binary search), filters asked in registration order, and one default handler.
//
// TrouverTraitement: the URL, decoded ("%XX", "+"), is sought among the exact URLs (case, a
// missing leading "/" and "\" against "/" do not matter); else the filters are asked with the
// URL as received; else the kind's default handler. The first registration of a URL for a kind
// stays in force.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "http/TraitementRequeteHttp.h"

namespace qv {

enum TypeGenreRequeteHttp : Byte { GRH_Get, GRH_Post, GRH_Put, GRH_Delete };

class TAiguillageTraitementRequeteHttp {
 public:
  TAiguillageTraitementRequeteHttp(TypeGenreRequeteHttp AGenreRequete, std::unique_ptr<TTraitementRequeteHttp> ATraitement)
      : FGenreRequete(AGenreRequete), FTraitementRequeteHttp(std::move(ATraitement)) {}
  virtual ~TAiguillageTraitementRequeteHttp() = default;

  TypeGenreRequeteHttp GenreRequete() const { return FGenreRequete; }
  TTraitementRequeteHttp* TraitementRequeteHttp() const { return FTraitementRequeteHttp.get(); }
  // Replaces the handler; the previous one goes back to the caller.
  std::unique_ptr<TTraitementRequeteHttp> SetTraitementRequeteHttp(std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
    return std::exchange(FTraitementRequeteHttp, std::move(ATraitement));
  }

 private:
  TypeGenreRequeteHttp FGenreRequete;
  std::unique_ptr<TTraitementRequeteHttp> FTraitementRequeteHttp;
};

class TLienUrlTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
 public:
  TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp AGenreRequete, StringView AUrl,
                                std::unique_ptr<TTraitementRequeteHttp> ATraitement)
      : TAiguillageTraitementRequeteHttp(AGenreRequete, std::move(ATraitement)), FUrl(TransformerUrl(AUrl)) {}
  const String& Url() const { return FUrl; }
  void ChangerUrl(StringView AUrl) { FUrl = TransformerUrl(AUrl); }
  // Every "\" made "/", lower-cased, with a leading "/" ("" gives "/").
  static String TransformerUrl(StringView AUrl);

 private:
  String FUrl;
};

// A route that decides by looking at the URL; it gets its handler when registered.
class TFiltreTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
 public:
  explicit TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp AGenreRequete)
      : TAiguillageTraitementRequeteHttp(AGenreRequete, nullptr) {}
  virtual Boolean EstConcernePar(StringView AUrl) = 0;
};

class TAiguilleurHttp {
 public:
  // Replaces the kind's default handler (null removes it); the previous one goes back to the
  // caller.
  std::unique_ptr<TTraitementRequeteHttp> DefinirTraitementParDefaut(TypeGenreRequeteHttp AGenre,
                                                                     std::unique_ptr<TTraitementRequeteHttp> ATraitement);
  // A URL route goes to its kind's URL list (unless the URL is there already: it is then
  // dropped, with its handler), anything else to its kind's filters.
  void AjouterAiguillage(std::unique_ptr<TAiguillageTraitementRequeteHttp> AAiguillage);
  void AjouterLien(TypeGenreRequeteHttp AGenre, StringView AUrl, std::unique_ptr<TTraitementRequeteHttp> ATraitement);
  void AjouterFiltre(std::unique_ptr<TFiltreTraitementRequeteHttp> AFiltre, std::unique_ptr<TTraitementRequeteHttp> ATraitement);
  Boolean TrouverTraitement(TypeGenreRequeteHttp AGenre, StringView AUrl, TTraitementRequeteHttp*& ATraitement) const;

 private:
  // Binary search of the kind's URL list; when absent, AIndice is the position after which the
  // URL would be inserted (-1 before the first).
  Boolean Indice(TypeGenreRequeteHttp AGenre, StringView AUrl, Integer& AIndice) const;

  std::array<std::vector<std::unique_ptr<TLienUrlTraitementRequeteHttp>>, 4> FLiensUrl;
  std::array<std::vector<std::unique_ptr<TFiltreTraitementRequeteHttp>>, 4> FFiltres;
  std::array<std::unique_ptr<TTraitementRequeteHttp>, 4> FTraitementsParDefaut;
};

}  // namespace qv
