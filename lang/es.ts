<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>Fecha de compilación %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Soporte: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>A mano alzada</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Elija la frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (América del Norte y del Sur, Japón,
Corea, Taiwán)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (otras regiones)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>Mostrar imagen en directo</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>Modo máscara</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Capturar imagen fija</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Captura a intervalos</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>Modo foco</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>Menú (F11 pantalla completa, Ctrl+Q salir)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>Salir </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>No hay suficiente espacio libre en el disco para guardar el archivo.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Se ha perdido la conexión.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniaturas</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>Tipo de compresión de vídeo</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>Activar la compresión de vídeo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Activar la grabación de audio</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Fuente de audio</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>Modo del programa</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Compruebe que el controlador de audio funciona correctamente.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Los cambios se aplicarán al reiniciar. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>¿Seguro que desea restablecer la cámara a los valores de fábrica?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>Sin compresión: las imágenes MJPEG de la cámara tal como llegan (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>Sin comprimir (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>Sin comprimir (unos %1 por minuto a %2, %3 fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>PaintForm</source>
        <translation>PaintForm</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>14.25%</source>
        <translation>14,25%</translation>
    </message>
    <message>
        <source>28.50%</source>
        <translation>28,50%</translation>
    </message>
    <message>
        <source>42.75%</source>
        <translation>42,75%</translation>
    </message>
    <message>
        <source>57%</source>
        <translation>57%</translation>
    </message>
    <message>
        <source>71.25%</source>
        <translation>71,25%</translation>
    </message>
    <message>
        <source>85.50%</source>
        <translation>85,50%</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Imagen (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>La carpeta no es válida. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>La carpeta se ha cambiado a la ubicación predeterminada.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Compruebe que el controlador de audio funciona correctamente.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>Se ha producido un error durante la grabación.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>Se ha alcanzado el límite de vídeo del sistema. Consulte la sección de solución de problemas del manual de usuario.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>No se ha encontrado ninguna cámara. Conecte una cámara de documentos; se detectará automáticamente.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>No hay ningún reproductor de vídeo instalado para abrir %1. Instale uno (por ejemplo VLC o Totem) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>No hay ningún programa de correo configurado en este equipo. Instale o configure un cliente de correo (por ejemplo Thunderbird) e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervalos</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>Velocidad de fotogramas alta</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Velocidad de fotogramas media</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Velocidad de fotogramas baja</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Activado</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Desactivado</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Texto</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Texto</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0 grados</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180 grados</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Voltear</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Espejo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Seleccionar tamaño de salida</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50 Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60 Hz</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Frecuencia de la red</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Versión del firmware:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF manos libres</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>StatusForm</name>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
</context>
<context>
    <name>ThumbnailMaker</name>
    <message>
        <source>Cannot read</source>
        <translation>No se puede leer</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>No hay suficiente espacio libre en el disco para guardar el archivo.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Seleccione la hora de inicio</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Ajustes de captura a intervalos</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Empezar a las</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervalo de captura</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Duración de la captura</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>El intervalo de captura debe estar entre 1 y 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>La duración de la captura debe estar entre 1 y 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>El número de imágenes debe estar entre 1 y 1000.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>El intervalo de captura no puede estar vacío.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>La duración de la captura no puede estar vacía.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>El número de imágenes no puede estar vacío.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Vuelva a seleccionar la hora de inicio.</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Texto</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Texto</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>AF manos libres</translation>
    </message>
</context>
<context>
    <name>ViewWidget</name>
    <message>
        <source>ViewWidget</source>
        <translation>ViewWidget</translation>
    </message>
</context>
</TS>
