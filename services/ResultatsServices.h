// The results that the services return or raise for an operation on one article, and those of
// the photo and letter services. Each has a fixed message and the content of TResultat (the
// message, being fixed, is not stored); whether it is an error and whether it is a
// cancellation decide how TResultat::Lever raises it (EResultatAnnulation for a cancellation,
// EResultat otherwise) and how the call's base transaction ends.
//
// The results of operations on arrays of articles and their factories are in
// tables/ResultatBase.h.
#pragma once

#include "core/base/ResourceString.h"
#include "core/serial/NetResultat.h"

namespace qv {

QV_RESOURCESTRING(SResultatAnnulationAvecErreur, u"Erreur sur traitement comptabilisée dans les Echecs")
QV_RESOURCESTRING(SResultatAnnulationSansErreur, u"Erreur sur traitement comptabilisée dans les Succes")
QV_RESOURCESTRING(SResultatDroitsInsuffisants, u"Droits insuffisants")
QV_RESOURCESTRING(SResultatSuppressionElementImpossible, u"Erreur(s) lors de la suppression d'un article")
QV_RESOURCESTRING(SResultatModificationElementImpossible, u"Modification impossible")
QV_RESOURCESTRING(SResultatModificationElementParDefautImpossible, u"C'est un article par défaut !!")
QV_RESOURCESTRING(SResultatLettreOriginaleInexistante,
                  u"Le modèle original de la lettre type est introuvable sur le disque.")
QV_RESOURCESTRING(SResultatRepertoireLettresOriginalesInexistant,
                  u"Le répertoire contenant les lettres types originales n'existe pas.")
QV_RESOURCESTRING(SResultatLoginDejaUtilise, u"Cet identifiant est déjà utilisé !")
QV_RESOURCESTRING(SResultatErreurFichierPhoto, u"Erreur lors de la manipulation d'un fichier photo")
QV_RESOURCESTRING(SResultatContexteIncorrect, u"Contexte d'appel incorrect")

// A result class with a fixed message: QV_RESULTAT_SERVICE(TNom, TBase, resource string).
#define QV_RESULTAT_SERVICE(TNom, TBase, AMessage)      \
  class TNom : public TBase {                          \
    QV_CLASSE(TNom)                                    \
   public:                                             \
    using TBase::TBase;                                \
    String GetMessage() override { return Texte(AMessage); } \
  };

// An error and a cancellation: the operation is given up and counted among the failures.
class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
  QV_CLASSE(TResultatBaseAnnulationTraitementAvecErreur)
 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override { return Texte(SResultatAnnulationAvecErreur); }
  bool EstAnnulation() override { return true; }
};

// A cancellation that is not an error: given up, counted among the successes.
class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
  QV_CLASSE(TResultatBaseAnnulationTraitementSansErreur)
 public:
  using TResultat::TResultat;
  String GetMessage() override { return Texte(SResultatAnnulationSansErreur); }
  bool EstAnnulation() override { return true; }
};

QV_RESULTAT_SERVICE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur,
                    SResultatDroitsInsuffisants)
QV_RESULTAT_SERVICE(TResultatBaseSuppressionElementImpossible, TResultatBase, SResultatSuppressionElementImpossible)
QV_RESULTAT_SERVICE(TResultatBaseModificationElementImpossible, TResultatBase, SResultatModificationElementImpossible)
QV_RESULTAT_SERVICE(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
                    SResultatModificationElementParDefautImpossible)
QV_RESULTAT_SERVICE(TResultatLettreOriginaleInexistante, TResultatBase, SResultatLettreOriginaleInexistante)
QV_RESULTAT_SERVICE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase,
                    SResultatRepertoireLettresOriginalesInexistant)
QV_RESULTAT_SERVICE(TResultatBaseLoginDejaUtilise, TResultatBase, SResultatLoginDejaUtilise)
// Not an error result, yet raised (as EResultat) when a photo's folder can be neither found nor
// created.
QV_RESULTAT_SERVICE(TResultatErreurFichierPhoto, TResultat, SResultatErreurFichierPhoto)

class TResultatBaseContexteIncorrect : public TResultat {
  QV_CLASSE(TResultatBaseContexteIncorrect)
 public:
  using TResultat::TResultat;
  String GetMessage() override { return Texte(SResultatContexteIncorrect); }
  bool EstErreur() override { return true; }
};

// Declares the meta-information of the results above (but the two letter results, which only
// the server raises), of the partial results of array operations (tables/ResultatBase.h), of
// the services' exceptions (ExceptionsServices.h), of the parameter serialisers
// (SerialisateursArticles.h) and of the annex-data handler of a base (GestionDonneesAnnexesBaseXi.h),
// so that a peer reads them back by name.
void DeclarerClassesServices();

}  // namespace qv
