// The block "DASTREL" of a teacher-edition base: what it needs to merge the teacher's work back
// into the origin base, the origin base's identifier counters and the deleted articles.
//
//   [String "DASTREL", from base version 12.0.0.0] Canary | counters (Integer count, then each
//   table's class name and Cardinal) | deleted articles | Boolean flag | DateTime date | Canary
//
// Below 11 the fields after the name are two Raw(616) records: the first is skipped, the
// second holds as Cardinals, at fixed offsets, the counters of ten tables (cCompteursAvant11).
//
// The deleted articles (TNetArticlesSupprimes): Integer T, then T times the table's stored name,
// Integer A and A stored articles (TArticleNetXiSerialise, complete form). A name that an older
// file of this product gave a table renamed since is read as the current one
// (TraduireNomNetDonneeVlt, from the base's origin version).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/serial/ObjetSerialisable.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "store/ArticleNetXiSerialise.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"

namespace qv {

class TParametresDastrel;

// The Raw(616) record of bases below 11 (LireBlocParametresAncien): the byte offset of each
// table's counter.
struct TCompteurAvant11 {
  Integer Decalage;
  const char16_t* Table;
};
inline constexpr Integer cTailleCompteursAvant11 = cTailleBlocParametresAncien;
inline constexpr std::array<TCompteurAvant11, 10> cCompteursAvant11 = {{{64, u"TXiSousMatiere"},
                                                                         {136, u"TXiJeuCoefficient"},
                                                                         {160, u"TXiService"},
                                                                         {172, u"TXiDevoir"},
                                                                         {192, u"TXiAppreciation"},
                                                                         {196, u"TXiAppreciationAnnuelle"},
                                                                         {200, u"TXiSimulation"},
                                                                         {340, u"TXiOrientationEleve"},
                                                                         {420, u"TXiFamilleGenerique"},
                                                                         {424, u"TXiAppreciationGenerique"}}};

// The deleted articles of a teacher-edition base, by stored table name, each kept as the
// bytes of its stored article (TArticleNetXiSerialise, complete form): an article object lives
// on its stored table, which the base may free or make again while the block lives, so the
// objects are made from the table of that name only while an article is written or converted.
class TNetArticlesSupprimes : public TObjetSerialisable {
  QV_CLASSE(TNetArticlesSupprimes)
 public:
  using TListeArticlesASupprimer = std::vector<TBytes>;
  using TNetArticlesSupprimesParNom = std::map<String, TListeArticlesASupprimer>;

  TNetArticlesSupprimes(bool ALiberationAutomatique, TNetBase* ANetBase)
      : TObjetSerialisable(ALiberationAutomatique), FNetBase(ANetBase) {}

  // Adds the article to the table's list, created on first use.
  void Ajouter(const String& ANomTable, TArticleNetXiSerialise& AArticle);
  void Vider() { FListes.clear(); }
  const TNetArticlesSupprimesParNom& Listes() const noexcept { return FListes; }
  // The article of those bytes over its stored table.
  static std::unique_ptr<TArticleNetXiSerialise> Article(TNetXi* ANetXi, const TBytes& AOctets);

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // Empties the lists, then reads them (kept only when all are read); each count is checked
  // against the bytes left before anything is made. A table the base does not store cannot be
  // read (its articles' layout comes from its stored table): EExceptionLectureFichier naming it.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  TNetBase* FNetBase;
  TNetArticlesSupprimesParNom FListes;
};

class TNetParametresDastrel : public TNetParametresBaseDorvan {
 public:
  TNetParametresDastrel(TNetBase* ANetBase, TParametresBase* AParametres, const String& ANom);
  void Lire(IFormatter* AFormatter) override;
  // Rebuilds the deleted articles from the teacher-edition parameters' copy tables, then writes
  // the block. The articles read wait in their stored form for the transfer.
  void Ecrire(IFormatter* AFormatter) override;
  // After loading: the deleted articles read from the file become the teacher-edition
  // parameters' copy tables (one per table the base stores; others skipped). An article whose
  // record cannot be converted, or that its copy table refuses, is left out, its error added to
  // AErreur.
  void TransfererArticlesSupprimes(TRef<IErreur>& AErreur);
  TNetArticlesSupprimes& GetArticlesSupprimes() { return *FArticlesSupprimes; }

 private:
  std::unique_ptr<TNetArticlesSupprimes> FArticlesSupprimes;
};

}  // namespace qv
