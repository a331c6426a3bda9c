// The results of a web entry: success, error, cancellation and critical error, each with a
// message and a datum, the same naming an article of a table, and the operation result that
// gathers the items of one request and stops it at the first error. Raising any of them
// (Lever) throws EResultatSaisieHttp, cancellations included.
//
// Serialised forms (complete form, after the class name), little-endian:
//   TResultatOperationSaisieHttp   the TResultat part (the children), then the message (String)
//   TResultatSaisieHttp_ family    the TResultat part, the message (String), the datum (4, unsigned)
//   article results                the above, then the table's stored name (String) and the
//                                  article's ident (4, unsigned); read back through the
//                                  formatter's serialisation context, an unknown table or ident
//                                  refused (EReadError, EExceptionArticleInexistant)
// The two abstract bases are not registered by name (InitialiserResultatsSaisieHttp).
#pragma once

#include "core/serial/Resultat.h"

namespace qv {

class TXiClientServeur_;

struct IResultatSaisieHttp : virtual IResultat {
  static constexpr TGUID IID = GUID("{452FB69A-D354-42DB-B472-252D0A93F4F6}");
  virtual bool EstErreurCritique() = 0;
  virtual bool EstSucces() = 0;
  virtual Cardinal GetDonnee() = 0;
};

struct IResultatOperationSaisieHttp : virtual IResultat {
  static constexpr TGUID IID = GUID("{C86BBF0A-C80E-4B60-966A-BD0CCCEAFDE5}");
  // The result the exception carries, else a new critical error of its message; true.
  virtual bool AjouterException(const Exception& E) = 0;
  // Records one item (see the class); raises this result at an error or a critical error.
  virtual bool AjouterResultatSaisie(IResultat* AResultat) = 0;
  // This result when it has a child and one of its kinds is true.
  virtual bool GetResultat(TRef<IResultat>& AResultat) = 0;
};

// The exception that carries a web entry's result.
class EResultatSaisieHttp : public EResultat {
  QV_CLASSE(EResultatSaisieHttp)
  QV_EXCEPTION_MEMBRES(EResultatSaisieHttp, EResultat)
};

class TResultatOperationSaisieHttp : public TResultat,
                                     public virtual IResultatOperationSaisieHttp,
                                     public virtual IResultatSaisieHttp {
  QV_CLASSE(TResultatOperationSaisieHttp)
  QV_INTERFACES(TResultat, IResultatOperationSaisieHttp, IResultatSaisieHttp)
 public:
  explicit TResultatOperationSaisieHttp(bool = true) : TResultat(true) {}

  String GetMessage() override { return FMessage; }
  // Over the direct children: critical when one is; an error when not critical and one is;
  // a cancellation when no error and one is; a success when no cancellation and one is.
  bool EstErreurCritique() override;
  bool EstErreur() override;
  bool EstAnnulation() override;
  bool EstSucces() override;
  Cardinal GetDonnee() override { return 0; }
  [[noreturn]] void Lever() override;

  bool AjouterException(const Exception& E) override;
  // A nil result, one that is not a web entry's or whose four kinds are false is ignored
  // (true). Otherwise its direct children are added, or itself when it has none; an error or a
  // critical error then becomes the message and raises this result; otherwise the answer is
  // whether it is a success.
  bool AjouterResultatSaisie(IResultat* AResultat) override;
  bool GetResultat(TRef<IResultat>& AResultat) override;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  String FMessage;
};

TRef<IResultatOperationSaisieHttp> NouveauResultatOperationSaisieHttp();

class TResultatSaisieHttp_ : public TResultat, public virtual IResultatSaisieHttp {
  QV_CLASSE(TResultatSaisieHttp_)
  QV_INTERFACES(TResultat, IResultatSaisieHttp)
 public:
  explicit TResultatSaisieHttp_(bool = true) : TResultat(true) {}
  explicit TResultatSaisieHttp_(String AMessage, Cardinal ADonnee = 0)
      : TResultat(true), FMessage(std::move(AMessage)), FDonnee(ADonnee) {}

  // "ResultatSaisieHttp ", the tag of its kind, a space and the message.
  String GetMessage() override;
  bool EstErreurCritique() override { return false; }
  bool EstSucces() override { return false; }
  Cardinal GetDonnee() override { return FDonnee; }
  [[noreturn]] void Lever() override;
  const String& Message() const { return FMessage; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  String FMessage;
  Cardinal FDonnee = 0;
};

#define QV_RESULTAT_SAISIE_HTTP_(TNom, TParent, Requete) \
  class TNom : public TParent {                          \
    QV_CLASSE(TNom)                                      \
   public:                                               \
    using TParent::TParent;                              \
    Requete                                              \
  };

QV_RESULTAT_SAISIE_HTTP_(TErreurSaisieHttp, TResultatSaisieHttp_, bool EstErreur() override { return true; })
QV_RESULTAT_SAISIE_HTTP_(TErreurCritiqueSaisieHttp, TResultatSaisieHttp_,
                         bool EstErreurCritique() override { return true; })
// "Erreur deserialisation Xml " and the message.
QV_RESULTAT_SAISIE_HTTP_(TErreurCritiqueXmlSaisieHttp, TErreurCritiqueSaisieHttp, String GetMessage() override;)
QV_RESULTAT_SAISIE_HTTP_(TAnnulationSaisieHttp, TResultatSaisieHttp_, bool EstAnnulation() override { return true; })
QV_RESULTAT_SAISIE_HTTP_(TSuccesSaisieHttp, TResultatSaisieHttp_, bool EstSucces() override { return true; })

// A result about one article of a table.
class TResultatArticleSaisieHttp_ : public TResultatSaisieHttp_ {
  QV_CLASSE(TResultatArticleSaisieHttp_)
 public:
  explicit TResultatArticleSaisieHttp_(bool = true) {}
  TResultatArticleSaisieHttp_(TXiClientServeur_* ATable, Cardinal ANumero, String AMessage, Cardinal ADonnee = 0)
      : TResultatSaisieHttp_(std::move(AMessage), ADonnee), FNumero(ANumero), FTable(ATable) {}

  Cardinal GetNumero() const { return FNumero; }
  TXiClientServeur_* GetTable() const { return FTable; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  Cardinal FNumero = 0;
  TXiClientServeur_* FTable = nullptr;
};

QV_RESULTAT_SAISIE_HTTP_(TErreurArticleSaisieHttp, TResultatArticleSaisieHttp_,
                         bool EstErreur() override { return true; })
QV_RESULTAT_SAISIE_HTTP_(TAnnulationArticleSaisieHttp, TResultatArticleSaisieHttp_,
                         bool EstAnnulation() override { return true; })
QV_RESULTAT_SAISIE_HTTP_(TSuccesArticleSaisieHttp, TResultatArticleSaisieHttp_,
                         bool EstSucces() override { return true; })
#undef QV_RESULTAT_SAISIE_HTTP_

// Registers the concrete classes and the exception by name.
void InitialiserResultatsSaisieHttp();

}  // namespace qv
