#include "core/ordres/OrdreReseau.h"

#include "core/ordres/ComportementLocal.h"
#include "core/ordres/ComportementSynchrone.h"
#include "core/serial/Erreur.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SOrdreNonOrdreReseau, u"L'objet de classe %s n'est pas un TOrdreReseau")
QV_RESOURCESTRING(SMecanismeOrdresObsolete, u"Méchanisme de traitement des ordres réseau devenu obsolète")
QV_RESOURCESTRING(SComportementNonImplemente, u"Le comportement client serveur %s n'est pas implémenté par la classe")

QV_DEFINIR_CLASSE(TOrdreReseau, TSerializable)

TOrdreReseau::TOrdreReseau(const TRef<IInterlocuteur>& AInterlocuteur)
    : TSerializable(false), FInterlocuteur(AInterlocuteur) {}

void TOrdreReseau::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurOrdreReseau>(AMetaInfo->GetClasse()));
}

void TOrdreReseau::TraiterLocalement(TRef<IResultat>& AResultat) {
  AvantTraitement();
  TRef<IResultat> Resultat;
  Traiter(Resultat);
  SetResultatTraiter(Resultat);
  AResultat = Resultat;
  ApresTraitement();
}

void TOrdreReseau::Executer(const TComportementCS* AComportement, Integer AAutorisationsSpeciales,
                            TRef<IResultat>& AResultat) {
  const TComportementCS* Comportement = AComportement;
  if (!Comportement && FInterlocuteur) Comportement = FInterlocuteur->GetComportementParDefaut();
  if (!Comportement) {
    AResultat.Vider();
    return;
  }
  // The flag is put back however the call ends.
  struct TRestauration {
    bool& FDrapeau;
    const bool FValeur;
    ~TRestauration() { FDrapeau = FValeur; }
  } Restauration{FSynchrone, FSynchrone};
  FSynchrone = FRequeteSynchrone || Comportement == &TComportementSynchrone::Instance();
  if (Comportement == &TComportementLocal::Instance())
    TraiterLocalement(AResultat);
  else
    Comportement->Executer(this, FInterlocuteur.get(), AResultat, AAutorisationsSpeciales);
}

bool TOrdreReseau::ParametreEnRequete(Integer APosition, const TCustomFormatSerialisation*& /*AFormat*/) {
  return APosition != 0;
}

bool TOrdreReseau::ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*& /*AFormat*/) {
  return APosition == 0;
}

void TOrdreReseau::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireBooleen(FSynchrone);
  // The parameters are made when the first one goes into the request: an order that carries only
  // its result (position 0, which stays out of it), as most notifications do, makes none.
  const Integer Nombre = RecetteNiveau()->NombreParametres();
  for (Integer I = 0; I < Nombre; ++I) {
    const TCustomFormatSerialisation* Format = AFormat;
    if (ParametreEnRequete(I, Format))
      TCustomFormatSerialisation::SerialiserObjet(Format, Parametres()[static_cast<size_t>(I)].get(), AFormatter);
  }
}

void TOrdreReseau::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  Boolean Synchrone = false;
  AFormatter->LireBooleen(Synchrone);
  FSynchrone = Synchrone;
  const ICustomParametres& Tableau = Parametres();
  for (size_t I = 0; I < Tableau.size(); ++I) {
    const TCustomFormatSerialisation* Format = AFormat;
    if (ParametreEnRequete(static_cast<Integer>(I), Format))
      TCustomFormatSerialisation::DeserialiserObjet(Format, Tableau[I].get(), AFormatter);
  }
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  const ICustomParametres& Tableau = Parametres();
  for (size_t I = 0; I < Tableau.size(); ++I) {
    const TCustomFormatSerialisation* Format = AFormat;
    if (ParametreEnReponse(static_cast<Integer>(I), Format))
      TCustomFormatSerialisation::SerialiserObjet(Format, Tableau[I].get(), AFormatter);
  }
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  const ICustomParametres& Tableau = Parametres();
  for (size_t I = 0; I < Tableau.size(); ++I) {
    const TCustomFormatSerialisation* Format = AFormat;
    if (ParametreEnReponse(static_cast<Integer>(I), Format))
      TCustomFormatSerialisation::DeserialiserObjet(Format, Tableau[I].get(), AFormatter);
  }
}

namespace detail {

TRef<IResultat> ErreurPasUnOrdre(TObjetInterfacable* AObjet) {
  const String NomClasse = AObjet ? AObjet->ClasseObjet().NomClasse() : String(u"nil");
  return Creer<TErreur>(true, Texte(SOrdreNonOrdreReseau, {NomClasse}));
}

TRef<IResultat> ErreurMecanismeObsolete() { return Creer<TErreur>(true, Texte(SMecanismeOrdresObsolete)); }

TRef<IResultat> ErreurComportementNonImplemente(const char16_t* ANomComportement) {
  return Creer<TErreur>(true, Texte(SComportementNonImplemente, {String(ANomComportement)}));
}

}  // namespace detail

}  // namespace qv
