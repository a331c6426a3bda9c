// The results by which the stored tables report refused operations. Each is an error; a
// creation or modification refused by a unique key whose key text is known is a cancellation,
// so that raising it (Lever) reaches the client as a cancellation and not as an error.
//
// Serialised form (complete form, after the class name): the content of TResultat, then, for
// the results with index information, the key text (String). The table is not serialised: on
// the other side the message names "???" in its place.
#pragma once

#include <exception>

#include "core/serial/NetResultat.h"
#include "core/base/ResourceString.h"

namespace qv {

class TNetXi;

QV_RESOURCESTRING(SResultatBaseArticleInexistant, u"Article Inexistant")
QV_RESOURCESTRING(SResultatBaseCreationImpossible, u"Cet article existe déjà")
QV_RESOURCESTRING(SResultatBaseModificationImpossible, u"Modification impossible")
QV_RESOURCESTRING(SResultatBaseSuppressionImpossible, u"Suppression impossible")
QV_RESOURCESTRING(SResultatBaseArticleParDefaut, u"Le traitement n'est pas autorisé sur un article par défaut")
QV_RESOURCESTRING(SResultatBaseInfosIndex, u": %s (%s)")

// A result about one stored table (not owned; nil when none is known).
class TResultatBaseOperationTable : public TResultatBase {
  QV_CLASSE(TResultatBaseOperationTable)
 public:
  explicit TResultatBaseOperationTable(bool ALiberationAutomatique = true, TNetXi* ANetXi = nullptr)
      : TResultatBase(ALiberationAutomatique), FNetXi(ANetXi) {}
  TNetXi* GetNetXi() const { return FNetXi; }
  void SetNetXi(TNetXi* ANetXi) { FNetXi = ANetXi; }

 private:
  TNetXi* FNetXi;
};

// Adds the key text of the index that refused (empty at creation).
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  QV_CLASSE(TResultatBaseInfosIndex)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  const String& GetTexteCle() const { return FTexteCle; }
  void SetTexteCle(const String& ATexteCle) { FTexteCle = ATexteCle; }

  // A refusal on a known key is a cancellation.
  bool EstAnnulation() override { return !FTexteCle.empty(); }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // AMessage, followed, when a key text is known, by ": key (datum name)", "???" standing for
  // the name when no table is known.
  String MessageAvecCle(const String& AMessage);

 private:
  String FTexteCle;
};

// "Cet article existe déjà", with the key and the table when known.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  QV_CLASSE(TResultatBaseCreationImpossible)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  String GetMessage() override;
};

// "Modification impossible", with the key and the table when known.
class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  QV_CLASSE(TResultatBaseModificationImpossible)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  String GetMessage() override;
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  QV_CLASSE(TResultatBaseSuppressionImpossible)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable {
  QV_CLASSE(TResultatBaseArticleInexistant)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  QV_CLASSE(TResultatBaseArticleParDefaut)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  String GetMessage() override;
};

// Whether AException reports a refused creation, whichever path refused it: a table without a
// stored form raises EExceptionCreationImpossible, a stored table the exception carrying its
// TResultatBaseCreationImpossible (a cancellation when a unique key refused it).
bool EstCreationRefusee(const std::exception& AException);

}  // namespace qv
