// The result of a file's scan by the antivirus scan engine (Symantec Scan Engine over ICAP,
// http/AntiVirusSse.h): an infection, or a scan that failed (connection, sending, receipt, or an
// answer that is neither clean nor infected). No result means nothing to report.
//
// Its content follows the result's own: server, file name, nature, code, virus name, reply.
// Every result is an error; the four failures are cancellations too.
#pragma once

#include "core/objets/InfoType.h"
#include "core/serial/Resultat.h"

namespace qv {

QV_ENUMERATION(TypeNatureResultatSse, sseInfecte, sseEchecConnexion, sseEchecEnvoi, sseEchecReception, sseEchecAnalyseReponse)

struct IResultatSse : virtual IResultat {
  static constexpr TGUID IID = GUID("{91B6C8DB-F420-4C8E-9055-1AE4E79A40E0}");
  virtual String GetServeur() = 0;
  virtual void SetServeur(const String& AValeur) = 0;
  virtual String GetNomFichier() = 0;
  virtual void SetNomFichier(const String& AValeur) = 0;
  virtual TypeNatureResultatSse GetNature() = 0;
  virtual void SetNature(TypeNatureResultatSse AValeur) = 0;
  virtual Integer GetCode() = 0;
  virtual void SetCode(Integer AValeur) = 0;
  virtual String GetNomVirus() = 0;
  virtual void SetNomVirus(const String& AValeur) = 0;
  virtual String GetReponse() = 0;
  virtual void SetReponse(const String& AValeur) = 0;
};

class TResultatSse : public TResultat, public virtual IResultatSse {
  QV_CLASSE(TResultatSse)
  QV_INTERFACES(TResultat, IResultatSse)
 public:
  using TResultat::TResultat;

  // "Le fichier "x" est infecté par le virus "y"." or the failure's message with the server's
  // description and the code (the reply for an answer not understood).
  String GetMessage() override;
  bool EstErreur() override { return true; }
  bool EstAnnulation() override { return FNature != sseInfecte; }

  String GetServeur() override { return FServeur; }
  void SetServeur(const String& AValeur) override { FServeur = AValeur; }
  String GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const String& AValeur) override { FNomFichier = AValeur; }
  TypeNatureResultatSse GetNature() override { return FNature; }
  void SetNature(TypeNatureResultatSse AValeur) override { FNature = AValeur; }
  Integer GetCode() override { return FCode; }
  void SetCode(Integer AValeur) override { FCode = AValeur; }
  String GetNomVirus() override { return FNomVirus; }
  void SetNomVirus(const String& AValeur) override { FNomVirus = AValeur; }
  String GetReponse() override { return FReponse; }
  void SetReponse(const String& AValeur) override { FReponse = AValeur; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  String FServeur;
  String FNomFichier;
  TypeNatureResultatSse FNature = sseInfecte;
  Integer FCode = 0;
  String FNomVirus;
  String FReponse;
};

}  // namespace qv
