#include "school/stored/people/NetParametresAnciensDor.h"

#include "core/base/DateHeure.h"
#include "core/base/RessourcesFlux.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/parameters/Type_TachesAuto.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

constexpr Integer cNombreSemainesKRT = 52;

[[noreturn]] void RefuserEcriture() { throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux)); }

// The timetable import of "KRT": the older form of the automatic tasks' record, between its
// Canaries, applied over the object's current record.
void LireImportEmploiDuTemps(IFormatter* AFormatter, TParametresTachesAuto* ATaches, TNetParametresBase& ABloc) {
  TypeParametresLectureAutoKrT L = ATaches ? ATaches->GetParametresLectureAutoKrT() : TypeParametresLectureAutoKrT{};
  ABloc.VerifierCanari(AFormatter);
  L.FrequenceDActivation = EnumerationVerifiee<TypeFrequenceDActivation>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter)));
  L.HeureImport = fil::Lire<Double>(AFormatter);
  L.IntervalleDImport = fil::Lire<Cardinal>(AFormatter);
  L.RepertoireDeLecture = fil::Lire<String>(AFormatter);
  for (size_t D = 0; D + 1 < L.DateGenerationKrT.size(); ++D) L.DateGenerationKrT[D] = fil::Lire<Double>(AFormatter);
  L.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoKrt::CardinalEnEnsemble(fil::Lire<Cardinal>(AFormatter));
  L.DateTimeProchainImportAutoKrT = fil::Lire<Double>(AFormatter);
  L.ImportAutomatiqueDe = EnumerationVerifiee<TypeImportAutomatique>(fil::OctetBas(fil::Lire<Cardinal>(AFormatter)));
  ABloc.VerifierCanari(AFormatter);
  if (ATaches) ATaches->SetParametresLectureAutoKrT(L);
}

}  // namespace

void DonnerGroupeGrilleKRT(TParametresGrille* AGrille, Cardinal APlaces, Cardinal ASequences, Cardinal ADemiPension) {
  if (!AGrille) return;
  AGrille->SetPlacesParSequence(APlaces);
  AGrille->SetSequencesParJour(ASequences);
  AGrille->SetDemiPensionDebutFin(ADemiPension, ADemiPension);
  AGrille->SetPlaceDemiJourneeAbsence(ADemiPension);
}

void DonnerSemainesKRT(TParametresAnnee* AAnnee, const TypeDrapeauxSemainesKRT& ADrapeaux) {
  TypeDomaine Semaines1;
  TypeDomaine Semaines2;
  for (Integer Semaine = 1; Semaine <= cNombreSemainesKRT; ++Semaine)
    (ADrapeaux[static_cast<size_t>(Semaine - 1)] ? Semaines1 : Semaines2).Inclure(Semaine);
  if (!AAnnee) return;
  AAnnee->SetDomaineFrequence(QZ1, Semaines1);
  AAnnee->SetDomaineFrequence(QZ2, Semaines2);
}

// ---------------------------------------------------------------------------------------------
// "KRT"

void TNetParametresKRTAvantDorvan::Ecrire(IFormatter*) { RefuserEcriture(); }

void TNetParametresKRTAvantDorvan::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDorvan::Lire(AFormatter);
  TParametresGrille* Grille = Autre<TParametresGrille>();
  const bool Avant12 = VersionAvant({12});
  if (Avant12) {
    const Boolean Imposee = fil::Lire<Boolean>(AFormatter);
    const Cardinal PremierJour = fil::Lire<Cardinal>(AFormatter);
    VerifierCanari(AFormatter);
    fil::Lire<Cardinal>(AFormatter);
    const Cardinal Places = fil::Lire<Cardinal>(AFormatter);
    const Cardinal Sequences = fil::Lire<Cardinal>(AFormatter);
    for (Integer I = 0; I < 4; ++I) fil::Lire<Cardinal>(AFormatter);
    const Cardinal DemiPension = fil::Lire<Cardinal>(AFormatter);
    VerifierCanari(AFormatter);
    if (Grille) {
      Grille->SetGrilleImposeeParKRT(Imposee);
      Grille->SetPremierJourSemaine(PremierJour);
    }
    DonnerGroupeGrilleKRT(Grille, Places, Sequences, DemiPension);
  }
  TypeDrapeauxSemainesKRT Semaines{};
  for (Boolean& Drapeau : Semaines) {
    VerifierCanari(AFormatter);
    Drapeau = fil::Lire<Boolean>(AFormatter);
    VerifierCanari(AFormatter);
  }
  DonnerSemainesKRT(Autre<TParametresAnnee>(), Semaines);
  if (Avant12) {
    const Boolean HeuresPleines = fil::Lire<Boolean>(AFormatter);
    if (Grille) Grille->SetAvecHeuresPleinesApresMidi(HeuresPleines);
  }
  LireImportEmploiDuTemps(AFormatter, Autre<TParametresTachesAuto>(), *this);
  if (Avant12) {
    const Cardinal Minutes = fil::Lire<Cardinal>(AFormatter);
    if (Grille) Grille->SetDureeSequence(Minutes / Double(MinsPerDay));
  }
}

// ---------------------------------------------------------------------------------------------
// "IET"

void TNetParametresInfosEtablissementVLTAvantDorvan::Ecrire(IFormatter*) { RefuserEcriture(); }

void TNetParametresInfosEtablissementVLTAvantDorvan::Lire(IFormatter* AFormatter) {
  FInfos = {};
  if (!VersionAvant({12})) return;
  TNetParametresBaseDorvan::Lire(AFormatter);
  for (String* Champ : {&FInfos.CP, &FInfos.EMail, &FInfos.Fax, &FInfos.TelScolarite, &FInfos.TelSecretariat,
                        &FInfos.Academie, &FInfos.Nom, &FInfos.NomInfos, &FInfos.AdresseHTTP, &FInfos.Numero,
                        &FInfos.Departement, &FInfos.Ville, &FInfos.Adresse})
    *Champ = fil::Lire<String>(AFormatter);
  ConvertirInfosEtablissement(*this, FInfos);
}

// ---------------------------------------------------------------------------------------------
// The old identity's establishment

namespace {
IServicesConversionNet& ServicesConversion() {
  TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) throw Exception(u"IServicesConversionNet");
  return *Services.get();
}
}  // namespace

Cardinal ConvertirInfosEtablissement(TNetParametresBaseDorvan& ABloc, const TypeInfosEtablissement& AInfos) {
  TBaseXiDor* Base = ABloc.GetBaseXiDor();
  if (!Base) return 0;
  TypeEtablissement E;
  if (auto* Table = Base->Table<TXiEtablissement>()) Table->InitialiserContenu(E);
  E.Nom = AInfos.Nom;
  E.NumeroRNE = AInfos.Numero;
  E.Statut = SE_Public;
  E.Academie = AInfos.Academie;
  IServicesConversionNet& Services = ServicesConversion();
  const Cardinal Numero = Services.CreerEtablissement(Base, E);
  TypeCoordonneesEtablissement C = Base->Requetes<TRequetesEtablissement>()->GetCoordonneesEtablissement(Numero);
  C.Adresse1 = AInfos.Adresse;
  C.CodePostal = AInfos.CP;
  C.TelSecretariat = AInfos.TelSecretariat;
  C.TelScolarite = AInfos.TelScolarite;
  C.Fax = AInfos.Fax;
  Services.ModifierCoordonneesEtablissement(Base, Numero, C);
  if (TDictionnaireConvertisseurs* Dictionnaire = ABloc.GetNetBase() ? ABloc.GetNetBase()->GetConvertisseurs() : nullptr) {
    auto* Convertisseur = ConvertisseurAvantDorvan<TConvertisseurInfosEtablissement>(Dictionnaire, CNomConvertisseurInfosEtablissement);
    if (!Convertisseur) {
      Convertisseur = Construire<TConvertisseurInfosEtablissement>(Base, Dictionnaire);
      Dictionnaire->AjouterTranslateur(CNomConvertisseurInfosEtablissement,
                                       TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(Convertisseur)));
    }
    Convertisseur->Definir(Numero, AInfos.Ville, AInfos.Departement);
  }
  return Numero;
}

void TConvertisseurInfosEtablissement::TraiterPostLecture() {
  if (FFait || !FBaseXiDor || !FNumeroEtablissement) return;
  FFait = true;
  LocaliserEtablissementDepuisVille(FBaseXiDor, FNumeroEtablissement, FVille);
}

std::unique_ptr<TNetParametresBaseDorvan> CreerBlocAncienDor(TNetBase* ANetBase, const String& ANom) {
  if (ANom == u"KRT") return CreerPossede<TNetParametresKRTAvantDorvan>(ANetBase, ANom);
  if (ANom == u"IET") return CreerPossede<TNetParametresInfosEtablissementVLTAvantDorvan>(ANetBase, ANom);
  return nullptr;
}

}  // namespace qv
