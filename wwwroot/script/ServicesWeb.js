// The SOAP client: the client-side description of a web service (ports, bindings, operations
// and their typed parameters), the envelope of a call, and the reading of an answer.

// A service: its ports by name ("Port" + suffix), each with its relative address (the suffix),
// its namespace and action prefix ("urn:<service>-Port<suffix>") and its operations; each
// operation lists its parameters in order, [name, type], a type being "xsd:…" or the name of a
// structure or array of aTypes.
class Description_ServicesWeb {
  constructor(aService, aTypes) {
    this.service = aService;
    this.types = aTypes || {};
    this.ports = {};
  }
  AjouterPort(aSuffixe, aOperations) {
    const lEspace = "urn:" + this.service + "-Port" + aSuffixe;
    this.ports["Port" + aSuffixe] = { adresse: aSuffixe, espace: lEspace, operations: aOperations };
  }
  // The operation aOperation of port aPort (its suffix or its name); raises when not described.
  Operation(aPort, aOperation) {
    const lPort = this.ports[aPort] || this.ports["Port" + aPort];
    const lOperation = lPort && Object.prototype.hasOwnProperty.call(lPort.operations, aOperation)
      ? lPort.operations[aOperation] : null;
    if (!lOperation) {
      throw new Error("Opération non décrite : " + aPort + "." + aOperation);
    }
    return {
      port: lPort, nom: aOperation, parametres: lOperation.parametres || [], resultat: lOperation.resultat || "",
      action: lPort.espace + "#" + aOperation
    };
  }
}

// The web services of the page, by service name.
const GServicesWeb = {
  services: {},
  Ajouter(aDescription) {
    this.services[aDescription.service] = aDescription;
  },
  Service(aNom) {
    return this.services[aNom];
  }
};

// The serialiser of the typed values (SOAP encoding): a scalar as its text, a structure as its
// fields in their declared order, an array as "item" elements.
const SerialiseurXmlSchema = {
  Element(aDescription, aNom, aType, aValeur) {
    const lType = aDescription.types[aType];
    if (lType && lType.tableau) {
      const lItems = (aValeur || []).map((aItem) => SerialiseurXmlSchema.Element(aDescription, "item", lType.tableau, aItem));
      return "<" + aNom + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"" + lType.tableau + "[" + lItems.length + "]\">" +
        lItems.join("") + "</" + aNom + ">";
    }
    if (lType) {
      const lChamps = lType.champs.map(([aChamp, aTypeChamp]) =>
        SerialiseurXmlSchema.Element(aDescription, aChamp, aTypeChamp, (aValeur || {})[aChamp]));
      return "<" + aNom + " xsi:type=\"pn:" + aType + "\">" + lChamps.join("") + "</" + aNom + ">";
    }
    return "<" + aNom + " xsi:type=\"" + aType + "\">" + EchapperXml(SerialiseurXmlSchema.Scalaire(aType, aValeur)) +
      "</" + aNom + ">";
  },
  Scalaire(aType, aValeur) {
    if (aType === "xsd:boolean") {
      return aValeur ? "true" : "false";
    }
    return aValeur === undefined || aValeur === null ? "" : String(aValeur);
  }
};

// The envelope of a call (SOAP 1.1, rpc style, SOAP encoding): the operation's element in the
// port's namespace, its parameters filled by name from aParametres.
class ObjetEnveloppeSoap {
  constructor(aDescription, aOperation, aParametres) {
    this.description = aDescription;
    this.operation = aOperation;
    this.parametres = aParametres || {};
  }
  Texte() {
    const lCorps = this.operation.parametres.map(([aNom, aType]) =>
      SerialiseurXmlSchema.Element(this.description, aNom, aType, this.parametres[aNom])).join("");
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" +
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"" +
      " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"" +
      " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"" +
      " xmlns:pn=\"" + EchapperXml(this.description.espaceTypes || "") + "\"" +
      " SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>" +
      "<NS1:" + this.operation.nom + " xmlns:NS1=\"" + EchapperXml(this.operation.port.espace) + "\">" + lCorps +
      "</NS1:" + this.operation.nom + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  }
}

// The receiving node: an answer's text read as a fault ({erreur: its text}) or as the typed
// result ({resultat}: a text, a Boolean, a number, an object of fields or a list of items, from
// the xsi:type of each element).
const NoeudReceptionSoap = {
  Lire(aTexte) {
    let lDocument = null;
    try {
      lDocument = new DOMParser().parseFromString(aTexte, "text/xml");
    } catch (lErreur) {
      lDocument = null;
    }
    if (!lDocument || lDocument.getElementsByTagName("parsererror").length > 0) {
      return { erreur: String(aTexte).replace(/<[^>]*>/g, " ").replace(/\s+/g, " ").trim() };
    }
    const lFaute = NoeudReceptionSoap.PremierDeNom(lDocument.documentElement, "Fault");
    if (lFaute) {
      const lTexte = NoeudReceptionSoap.PremierDeNom(lFaute, "faultstring") || NoeudReceptionSoap.PremierDeNom(lFaute, "Text");
      const lCode = NoeudReceptionSoap.PremierDeNom(lFaute, "faultcode");
      const lDetail = NoeudReceptionSoap.PremierDeNom(lFaute, "detail") || NoeudReceptionSoap.PremierDeNom(lFaute, "Detail");
      const lClasse = lDetail ? NoeudReceptionSoap.Enfants(lDetail)[0] : null;
      return { erreur: lTexte ? lTexte.textContent : "", code: lCode ? lCode.textContent : "",
        classe: lClasse ? lClasse.localName : "", detail: lClasse ? NoeudReceptionSoap.Valeur(lClasse) : null };
    }
    const lCorps = NoeudReceptionSoap.PremierDeNom(lDocument.documentElement, "Body");
    const lReponse = lCorps ? NoeudReceptionSoap.Enfants(lCorps)[0] : null;
    const lRetour = lReponse ? NoeudReceptionSoap.Enfants(lReponse)[0] : null;
    return { resultat: lRetour ? NoeudReceptionSoap.Valeur(lRetour) : null };
  },
  Enfants(aNoeud) {
    return Array.prototype.filter.call(aNoeud.childNodes, (aEnfant) => aEnfant.nodeType === 1);
  },
  PremierDeNom(aNoeud, aNom) {
    const lTous = aNoeud.getElementsByTagName("*");
    for (let lRang = 0; lRang < lTous.length; lRang++) {
      if (lTous[lRang].localName === aNom) {
        return lTous[lRang];
      }
    }
    return null;
  },
  Valeur(aElement) {
    const lType = aElement.getAttributeNS("http://www.w3.org/2001/XMLSchema-instance", "type") || "";
    const lEnfants = NoeudReceptionSoap.Enfants(aElement);
    if (/(^|:)TArrayOf/.test(lType) || (lEnfants.length > 0 && lEnfants.every((aEnfant) => aEnfant.localName === "item"))) {
      return lEnfants.map(NoeudReceptionSoap.Valeur);
    }
    if (lEnfants.length > 0 || /^pn:/.test(lType)) {
      const lObjet = {};
      lEnfants.forEach((aEnfant) => { lObjet[aEnfant.localName] = NoeudReceptionSoap.Valeur(aEnfant); });
      return lObjet;
    }
    const lTexte = aElement.textContent;
    if (lType === "xsd:boolean") {
      return lTexte === "true" || lTexte === "1";
    }
    if (/^xsd:(unsigned)?(Int|Short|Long|Byte|int|short|long|byte)$/.test(lType)) {
      return Number(lTexte);
    }
    return lTexte;
  },
  // An XML text carried in a result (GetBases, GetJournal, GetInfosEtatServeur…) as a document;
  // null when it is none.
  Document(aTexte) {
    if (!aTexte) {
      return null;
    }
    const lDocument = new DOMParser().parseFromString(String(aTexte), "text/xml");
    return lDocument.getElementsByTagName("parsererror").length > 0 ? null : lDocument;
  }
};
