// TOrdreCreerBaseVide: an administrator logged in to change (not for consultation) has an empty
// base made in a slot, for automated tests.
//
//   request (after the order's own part)   Base LongInt (the slot), AvecCache Boolean, the
//                                          creation settings (an object, complete form, or "NIL")
//   reply                                  the order's result only
// The slot is never the served base's (0), nor one holding a loaded base, nor past the first free
// one; an unloaded object found there is freed, its check setting (IControleBase's command
// generation) given to the new base. The base's file is "BaseVideTests.vlt" in a new folder of
// the system's temporary folder that only this account may enter. With AvecCache, the first
// such base's stream is kept for the life of the process and the later ones are made from it.
// The sender is then recorded as working on that base. Every failure is the order's error; the
// slot is then left empty.
#pragma once

#include "core/base/ResourceString.h"
#include "core/ordres/CommandeReseau.h"
#include "store/ParametrageCreationBase.h"

namespace qv {

QV_RESOURCESTRING(SOrdreBaseVideDossierImpossible, u"Création impossible du dossier de la base vide : %s")
QV_RESOURCESTRING(SOrdreBaseVideCreationImpossible, u"Création impossible de la base vide : %s")

inline constexpr char16_t CNomBaseVideTests[] = u"BaseVideTests";
inline constexpr char16_t CLibelleBaseVideTests[] = u"base base unitaires";

#define QV_PROPRIETES_TOrdreCreerBaseVide(P)
class TOrdreCreerBaseVide : public TCommandeReseau {
  QV_SERIALIZABLE(TOrdreCreerBaseVide, TCommandeReseau)
 public:
  explicit TOrdreCreerBaseVide(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TOrdreCreerBaseVide(const TRef<IInterlocuteur>& AInterlocuteur, LongInt ABase, bool AAvecCache,
                      TRef<IParametrageCreationBase> AParametrage);

  LongInt Base = 0;
  Boolean AvecCache = false;
  TRef<IParametrageCreationBase> Parametrage;

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // The process-wide stream of the first base made with the cache (nil before); Vider forgets it.
  static TMemoryStream* Cache();
  static void ViderCache();
  // Removes the folders of the bases made so far (the program's end).
  static void SupprimerDossiers();

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;
};

}  // namespace qv
