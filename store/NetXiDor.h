// Stored tables of the school base kept in a single base file, and the generic stored table of
// an older record layout.
//
// TNetXiCommunProduits sets the format flags of the stored records from the product that wrote
// the file and its version v (the owner base's, when the stored table is first used):
//
//   origin product       Canaris          ChampParChamp    EnregistrementsVides
//   PQV_DORVAN (1)       true             true             false
//   PQV_KRT (2)          v >= 16.0.0      v >= 15.0.0      v < 16
//   PQV_VELTRAC (3)      v >= 11.0.0      v >= 11.0.0      v < 12
//   PQV_ZQ (4)           v >= 8.0.2       v >= 8.0.0       v < 8
//   any other            the defaults (true, true, false)
//
// "v >= a.b.c" compares the first three numbers of v; "v < n" compares the whole version with
// the one-number version n.
//
// TNetXiDor, the stored table of a school-base table, translates its layouts' references between
// stored idents and article numbers, and reads the table header of the file it is read from: the
// 8-byte header in a single base file, or the header of a per-table file of an older base
// (store/NetXiMultiFichierFormatter.h), where the article count is what the file holds. TNetXiDorType<T, TNet> is the current layout TNet of the
// in-memory record T, converted both ways (the article's number and the caller's flag reach the
// writing conversion).
//
// TNetXiDorLecture<T, TNet> (store/SchemaNet.h, the base of the older layouts written from the
// tables' schemas) reads a table kept in an older record layout TNet and converts each stored
// record into the in-memory record T. Such a table is only read: it has no conversion from T
// back to TNet, and writing an article through it raises (EAbstractError), so that an older
// layout is never written. Once read, the base is registered again in the program's version
// and its tables are written in their current layouts.
#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/serial/SerialisationAuto.h"
#include "store/ConversionsReferences.h"
#include "store/NetXiMonoFichier.h"

namespace qv {

QV_RESOURCESTRING(SReferenceObligatoireNonResolue, u"Référence obligatoire non résolue")
QV_RESOURCESTRING(SReferenceObligatoireDetail, u"%s - article IDENT = %d - %s = %d")
QV_RESOURCESTRING(SErreurLectureEnteteDonnee, u"Erreur lecture entête de la donnée %s")
QV_RESOURCESTRING(SQuantiteDonneeHorsFichier, u"La donnée %s annonce %d articles au-delà de la fin du fichier")

struct IFormatterDastrelAncien;

class TNetXiCommunProduits : public TNetXiMonoFichier {
  QV_CLASSE(TNetXiCommunProduits)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;
  // The defaults, then bytes 1 to 3 from the owner base's origin product and version.
  void GetFormatEnregistrement(TypeFormatNetXi& AFormat) override;
};

// The format flags of the stored records of a file written by AProduit at version AVersion.
TypeFormatNetXi FormatEnregistrementProduit(TypeProduitQuorvale AProduit, const TypeVersion& AVersion);

// The stored table of a table of the school base: the products' format flags, and the
// translation of references for its layouts' conversions, the tables found by class in the
// in-memory base it was created for (GetBaseXi), this stored table titling the errors
// (store/ConversionsReferences.h).
class TNetXiDor : public TNetXiCommunProduits {
  QV_CLASSE(TNetXiDor)
 public:
  using TNetXiCommunProduits::TNetXiCommunProduits;

  // The table header: nothing without a formatter; the 8-byte header of TNetXiMonoFichier in a
  // single base file (the formatter offers INetFormatterMonoFichier); otherwise the header of a
  // per-table file (LireEnteteDonneeMultiFichier), whose article count is kept.
  void DeserialiserEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  // The header of ATable's datum in a per-table file (store/NetXiMultiFichierFormatter.h), R
  // being the table's stored record size: when the formatter offers
  // INetXiMultiFichierAvecEnteteEtCompteur, the identifier counter (a short read raises
  // EExceptionLectureStream "Erreur lecture entête de la donnée %s"; the in-memory table, when
  // there is one, takes it), then record 0 is skipped; otherwise the stream goes to offset R.
  // ANombre: the whole records left in the stream.
  static void LireEnteteDonneeMultiFichier(IFormatter* AFormatter, TNetXi* ATable, Integer& ANombre);
  // The article count of ATable in an older teacher-edition file: the formatter's quantity of its
  // datum; raises EExceptionLectureStream when those records would run past the file's end.
  static Integer QuantiteDastrelAncien(IFormatterDastrelAncien& ADastrel, IFormatter* AFormatter, TNetXi* ATable);

  // The table of class TTable in the in-memory base; nil when none.
  template <class TTable>
  TObjetTableDe<TTable>* TableDeBase() const {
    return GetBaseXi() ? static_cast<TObjetTableDe<TTable>*>(GetBaseXi()->GetTable(TTable::Classe())) : nullptr;
  }
  // The same for the reading's conversions, which ask for the same few tables at every record:
  // the last ones found are kept (the base's tables stay as long as the base), and only a class
  // not among them goes through the base's lookup. Like the ident map the destination tables
  // learn as they answer, what is kept changes as records are read.
  // A table is kept under the function that gives its class (TTable::Classe, whose address is
  // known where the conversion is), so that the class itself is asked for only on a miss.
  using TSourceClasse = const TClasse& (*)();
  TXiClientServeur_* TableDeClasse(TSourceClasse ASource) const {
    for (const TTableConnue& T : FTablesConnues)
      if (T.Source == ASource) return T.Table;
    return ChercherTableDeClasse(ASource);
  }
  // A stored ident into the number of its article of TTable: 0 for 0 when not required;
  // otherwise 0 and one error when there is no such article. The article is still created
  // with the 0 (dropping it would lose it at the next whole write and hide it from the
  // verifier that corrects references), so a required reference left 0 is also journalled
  // (category "Base": the datum, the article's ident, the field AChamp).
  // The common cases (no ident where none is required, an article found) are made where the
  // conversion is, every record read; the others apart.
  template <class TTable>
  [[gnu::always_inline]] Cardinal IdentVersNumero(Cardinal AIdent, bool AObligatoire, TRef<IErreur>& AErreur,
                                                  const char16_t* AChamp = nullptr, Cardinal AIdentArticle = 0) const {
    if (AIdent == 0 && !AObligatoire) return 0;  // no table needed
    // Found: no error to report (the common case, without the conversion's error handling).
    if (AIdent != 0)
      if (const TXiClientServeur_* Table = TableDeClasse(&TTable::Classe))
        if (const Cardinal Numero = Table->NumeroDeIdent(AIdent)) return Numero;
    return IdentVersNumeroNonTrouve(&TTable::Classe, AIdent, AObligatoire, AErreur, AChamp, AIdentArticle);
  }
  // The mirror, while a record is written (every change's command writes one): the table is
  // found among the same kept ones.
  template <class TTable>
  Cardinal NumeroVersIdent(Cardinal ANumero, bool AObligatoire, TRef<IErreur>& AErreur) const {
    if (ANumero == 0 && !AObligatoire) return 0;  // no table needed
    const TXiClientServeur_* Table = TableDeClasse(&TTable::Classe);
    // Found: no error to report (the common case, every record of a command written so).
    if (ANumero != 0 && Table)
      if (const Cardinal Ident = Table->IdentDeNumero(ANumero)) return Ident;
    return qv::NumeroVersIdent(Table, ANumero, AObligatoire, 0, false, AErreur, this);
  }

 private:
  struct TTableConnue {
    TSourceClasse Source = nullptr;
    TXiClientServeur_* Table = nullptr;
  };
  // The base's lookup of the class ASource gives; a table found replaces the oldest one kept.
  TXiClientServeur_* ChercherTableDeClasse(TSourceClasse ASource) const;
  // IdentVersNumero of a table of the class ASource gives when its common cases do not answer:
  // the conversion's error handling, and the journal of a required reference left 0.
  [[gnu::noinline]] Cardinal IdentVersNumeroNonTrouve(TSourceClasse ASource, Cardinal AIdent, bool AObligatoire,
                                                      TRef<IErreur>& AErreur, const char16_t* AChamp,
                                                      Cardinal AIdentArticle) const;
  void JournaliserReferenceObligatoire(const char16_t* AChamp, Cardinal AIdentArticle, Cardinal AIdent) const;

  mutable std::array<TTableConnue, 8> FTablesConnues{};
  mutable Byte FProchaineTableConnue = 0;
};

// The error an older layout's conversion answers for an article that now belongs elsewhere:
// the reader drops the article silently (IAbandonLectureArticle).
class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  QV_INTERFACES(TErreur, IAbandonLectureArticle)
 public:
  TErreurAbandonLectureArticle() : TErreur(true) {}
};

// The stored table of a table kept in its current layout TNet: the serialiser of TNet (field by
// field by its descriptor, or a raw block of its stored size, as the format flags say), and the
// stored and in-memory records converted both ways by two typed conversions, each given the
// record cleared (the stored record's strings released first). When TNet is T itself (the
// default) both conversions are a copy, and reading the table moves each stored record into its
// article without converting it (so such a layout does not override the conversions), so that
// such a table is declared in one line:
//
//   using TNetVilles = TNetXiDorType<TypeVille>;
//
// A layout that differs from T overrides the two conversions; one that only reads overrides
// ConvertirNetEnXi, and writing through it raises EAbstractError. TBase is the stored table it
// derives from (TNetXiMonoFichier for a table whose format flags are not the products').
template <class T, class TNet = T, class TBase = TNetXiDor>
class TNetXiDorType : public TBase {
 public:
  using TypeEnregistrement = T;
  using TypeEnregistrementNet = TNet;

  using TBase::TBase;

  // Final: the typed loop of the reading knows from TNet alone whether it can be made
  // (SerialiseurNetConstructible).
  void SerialiserEnregistrementNet(const TypeFormatNetXi& AFormat, TRef<ISerialisateurParametre>& ASerialiseur) final {
    ASerialiseur = this->FabriquerSerialisateurParametre(InfoTypeDe(static_cast<TNet*>(nullptr)), 0, AFormat);
  }
  // Whether the serialiser above is made for a field-by-field format (it always is for the
  // others: raw bytes at worst), found once by making one.
  static bool SerialiseurNetConstructible() {
    static const bool Constructible = [] {
      const TInfoType* Info = InfoTypeDe(static_cast<TNet*>(nullptr));
      return CreerSerialisateurOuBrut(Info, Info ? Info->FTailleStockee : 0, true) != nullptr;
    }();
    return Constructible;
  }
  // Final, as DeplacerEnregistrementNet: the typed loop of the reading (TNetXi::LireArticlesNetTypesDe)
  // converts as they do.
  void LireEnregistrementNet(const void* ANet, void* AXi, TRef<IErreur>& AErreur, Integer AFlag) final {
    ConvertirNetEnXi(*static_cast<const TNet*>(ANet), *static_cast<T*>(AXi), AErreur, AFlag);
  }
  // A layout whose typed routines are used is a plain TNet: cleared by its value-initialised
  // form, which gives each field its zero value as the serialiser does.
  bool ViderEnregistrementNetType(void* ANet) override {
    *static_cast<TNet*>(ANet) = TNet{};
    return true;
  }
  // The caller (PreparerEnregistrementNet) has emptied the stored record, strings included.
  void EcrireEnregistrementNet(const void* AXi, void* ANet, TRef<IErreur>& AErreur, Cardinal ANumero,
                               Integer AFlag) override {
    ConvertirXiEnNet(*static_cast<const T*>(AXi), *static_cast<TNet*>(ANet), AErreur, ANumero, AFlag);
  }
  bool DeplacerEnregistrementNet(void* ANet, void* AXi, TRef<IErreur>& AErreur, Integer AFlag) final {
    if constexpr (std::is_same_v<T, TNet>) {
      (void)AErreur, (void)AFlag;
      *static_cast<T*>(AXi) = std::move(*static_cast<TNet*>(ANet));
      return true;
    } else {
      return TBase::DeplacerEnregistrementNet(ANet, AXi, AErreur, AFlag);
    }
  }

  // Stored record to in-memory record. AFlag: the operation (0 creation, also for every
  // article read with the base; 1 modification; 2 deletion).
  virtual void ConvertirNetEnXi(const TNet& ANet, T& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
    (void)AErreur, (void)AFlag;
    if constexpr (std::is_same_v<T, TNet>)
      AXi = ANet;
    else
      throw EAbstractError(u"ConvertirNetEnXi");
  }
  // In-memory record to stored record. ANumero: the article's number, 0 when one record is
  // serialised for a modification command; AFlag: 1 from every caller. A layout may make a
  // reference's required flag depend on the article.
  virtual void ConvertirXiEnNet(const T& AXi, TNet& ANet, TRef<IErreur>& AErreur, Cardinal ANumero, Integer AFlag) {
    (void)AErreur, (void)ANumero, (void)AFlag;
    if constexpr (std::is_same_v<T, TNet>)
      ANet = AXi;
    else
      throw EAbstractError(u"EcrireEnregistrementNet");
  }
};

// The layout of a table that the products share (print headers, sent texts and letters, their
// templates, external files, import reports, online accounts): TNetXiDorType over the products'
// format flags, without the school base's table header.
template <class T, class TNet = T>
using TNetXiCommunProduitsType = TNetXiDorType<T, TNet, TNetXiCommunProduits>;

namespace detail_netxidor {
// The free conversion of an older layout, found by argument-dependent lookup where the table is
// instantiated, so that a layout may declare it after this header.
template <class TNet, class T, class... A>
void NetEnXi(const TNet& ANet, T& AXi, A&&... AArguments) {
  ConvertirNetEnXi(ANet, AXi, std::forward<A>(AArguments)...);
}
}  // namespace detail_netxidor

}  // namespace qv
