#include "store/ConversionsReferences.h"

#include "store/ExceptionsNet.h"
#include "store/NetDonnee.h"

namespace qv {

namespace {

// One conversion: AChercher gives the converted value (0 when not found).
template <class TChercher>
Cardinal ConvertirReference(const TXiClientServeur_* ATable, Cardinal AValeur, bool AObligatoire, Cardinal ADefaut,
                            bool AUtiliserDefaut, TRef<IErreur>& AErreurs, const TCustomNetDonnee* AObjet,
                            TChercher AChercher, const TResourceString& AMessage, const TResourceString& ADetail) {
  if (AValeur == 0 && !AObligatoire) return 0;
  const Cardinal Resultat = AValeur != 0 && ATable ? AChercher(*ATable, AValeur) : 0;
  if (Resultat != 0) return Resultat;
  if (AUtiliserDefaut) return ADefaut;
  const String Objet = AObjet ? AObjet->ClasseObjet().NomClasse() : Texte(STableObsoleteSupprimee);
  const String Table = ATable ? ATable->ClasseObjet().NomClasse() : String();
  TRef<IErreur> Erreur;
  RegrouperErreur(NouvelleErreur(Texte(ADetail, {Texte(SConversionArticleInexistant, {Table}), AValeur})), Erreur,
                  Texte(AMessage, {Objet}));
  if (AErreurs)
    AErreurs->AjouterResultat(Erreur.get());
  else
    AErreurs = Erreur;
  return 0;
}

}  // namespace

Cardinal IdentVersNumero(const TXiClientServeur_* ATable, Cardinal AIdent, bool AObligatoire, Cardinal ADefaut,
                         bool AUtiliserDefaut, TRef<IErreur>& AErreurs, const TCustomNetDonnee* AObjet) {
  return ConvertirReference(
      ATable, AIdent, AObligatoire, ADefaut, AUtiliserDefaut, AErreurs, AObjet,
      [](const TXiClientServeur_& T, Cardinal I) { return T.NumeroDeIdent(I); }, SConversionDeserialisation,
      SConversionDetailIdent);
}

Cardinal NumeroVersIdent(const TXiClientServeur_* ATable, Cardinal ANumero, bool AObligatoire, Cardinal ADefaut,
                         bool AUtiliserDefaut, TRef<IErreur>& AErreurs, const TCustomNetDonnee* AObjet) {
  return ConvertirReference(
      ATable, ANumero, AObligatoire, ADefaut, AUtiliserDefaut, AErreurs, AObjet,
      [](const TXiClientServeur_& T, Cardinal N) { return T.IdentDeNumero(N); }, SConversionSerialisation,
      SConversionDetailNumero);
}

}  // namespace qv
