// Error results: the usual way every part of the server reports a failure.
#pragma once

#include "core/serial/Resultat.h"

namespace qv {

struct IErreur : virtual IResultat {
  static constexpr TGUID IID = GUID("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Adds this error as a child of AParent, first made a new TErreur with AMessage when nil.
  virtual void RattacherA(TRef<IErreur>& AParent, const String& AMessage) = 0;
};

class TErreur_ : public TResultat, public virtual IErreur {
  QV_CLASSE(TErreur_)
  QV_INTERFACES(TResultat, IErreur)
 public:
  using TResultat::TResultat;
  bool EstErreur() override { return true; }
  void RattacherA(TRef<IErreur>& AParent, const String& AMessage) override;
};

// An error with its message; the message follows the children in its content.
class TErreur : public TErreur_ {
  QV_CLASSE(TErreur)
 public:
  explicit TErreur(bool ALiberationAutomatique = true, String AMessage = {})
      : TErreur_(ALiberationAutomatique), FMessage(std::move(AMessage)) {}

  String GetMessage() override { return FMessage; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  String FMessage;
};

class TErreurAnnulation : public TErreur {
  QV_CLASSE(TErreurAnnulation)
 public:
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

}  // namespace qv
